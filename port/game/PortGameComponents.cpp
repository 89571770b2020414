/*
 * Registers the main scene's root controller under the same name that its TypeName returns.
 */
#include "port/game/PortGameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/game/GameController.h"

namespace Orvane::Kelporia {

void RegisterPortGameComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GameController>("GameController");
}

}  // namespace Orvane::Kelporia
