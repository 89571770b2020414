/*
 * Registers the food place's components under their string names, then does the same for the
 * states of its customers. The component registrations form one chain of calls, while the state
 * names go to the registry in a call of their own.
 */
#include "characters/foodplace/CharactersFoodPlaceComponents.h"

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/ChefConverterBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "characters/foodplace/FoodPlaceCustomersSpawner.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "engine/scene/ComponentRegistry.h"

namespace Orvane::Kelporia {

void RegisterCharactersFoodPlaceComponents(Engine::ComponentRegistry& registry) {
    using State = FoodPlaceCustomerBehavior::FoodPlaceState;
    registry.Register<FoodPlaceBehavior>("FoodPlaceBehavior")
        .Register<FoodPlaceCustomersSpawner>("FoodPlaceCustomersSpawner")
        .Register<FoodPlaceCustomerBehavior>("FoodPlaceCustomerBehavior")
        .Register<FoodPlaceTable>("FoodPlaceTable")
        .Register<ChefBarBehavior>("ChefBarBehavior")
        .Register<ChefConverterBehavior>("ChefConverterBehavior");
    // Each entry pairs a name with its FoodPlaceState value. A state added to the enum needs its
    // own entry here before the registry can know it by name.
    registry.Enum<State>({{"None", State::None},
                          {"WaitingForEmptyTable", State::WaitingForEmptyTable},
                          {"MovingToTheTable", State::MovingToTheTable},
                          {"Eating", State::Eating},
                          {"MovingToMoneyPoint", State::MovingToMoneyPoint},
                          {"Leaving", State::Leaving}});
}

}  // namespace Orvane::Kelporia
