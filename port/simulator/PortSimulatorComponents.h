#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The balancing simulator.
void RegisterPortSimulatorComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
