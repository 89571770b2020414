#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// The road path asset and the components that edit and mesh it, as scene data names them.
void RegisterFrameworkPathsComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
