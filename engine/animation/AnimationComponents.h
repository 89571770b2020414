#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the animator and the simple clip player for scenes and templates.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace Engine
