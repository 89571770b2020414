#include "characters/player/CharactersPlayerComponents.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

void RegisterCharactersPlayerComponents(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerBehavior>("PlayerBehavior");
}

}  // namespace Orvane::Kelporia
