#include "characters/foodplace/CharactersFoodPlaceComponents.h"

#include "characters/foodplace/FoodPlaceBehavior.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

void RegisterCharactersFoodPlaceComponents(Engine::ComponentRegistry& registry) {
    registry.Register<FoodPlaceBehavior>("FoodPlaceBehavior");
}

}  // namespace Orvane::Kelporia
