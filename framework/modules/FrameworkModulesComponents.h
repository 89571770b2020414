#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// Registers the framework's ready-made modules for data.
void RegisterFrameworkModulesComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
