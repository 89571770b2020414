#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the navigation components for scenes and templates.
void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace Engine
