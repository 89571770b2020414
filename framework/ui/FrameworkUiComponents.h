#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// The page system and widget classes that scene data may name.
void RegisterFrameworkUiComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
