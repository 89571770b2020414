/*
 * Adds the simulator to the engine's component registry under the name "GameSimulator".
 */
#include "port/simulator/PortSimulatorComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/simulator/GameSimulator.h"

namespace Orvane::Kelporia {

void RegisterPortSimulatorComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GameSimulator>("GameSimulator");
}

}  // namespace Orvane::Kelporia
