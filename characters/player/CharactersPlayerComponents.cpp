/*
 * Ties each player component class to the string by which scene data names it. The strings must
 * match the scenes exactly: a class left out of the chain, or renamed here, can't be found under
 * its old name.
 */
#include "characters/player/CharactersPlayerComponents.h"

#include "characters/player/PlayerAnimationHandler.h"
#include "characters/player/PlayerBehavior.h"
#include "characters/player/PlayerGraphics.h"
#include "characters/player/WaterParticleBehavior.h"
#include "characters/player/WaterStreamBehavior.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

void RegisterCharactersPlayerComponents(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerBehavior>("PlayerBehavior")
        .Register<PlayerGraphics>("PlayerGraphics")
        .Register<PlayerAnimationHandler>("PlayerAnimationHandler")
        .Register<WaterStreamBehavior>("WaterStreamBehavior")
        .Register<WaterParticleBehavior>("WaterParticleBehavior");
}

}  // namespace Orvane::Kelporia
