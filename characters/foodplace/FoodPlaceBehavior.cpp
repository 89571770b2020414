#include "characters/foodplace/FoodPlaceBehavior.h"

#include "engine/core/GameObject.h"
#include "port/level/PierBehavior.h"
#include "resources/items/ResourceData.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

ResourceType FoodPlaceBehavior::DishType() const { return dishResource ? dishResource->type : ResourceType::None; }

void FoodPlaceBehavior::Init(const PierData* data, PierBehavior* owner, const ResourceData* dish, bool isOpened) {
    pierData = data;
    pier = owner;
    dishResource = dish;
    IsOpened = isOpened;
    InitMoneyData();
    if (MoneyStackBehaviour* stack = moneyStack.get()) stack->gameObject().SetActive(isOpened);
}

void FoodPlaceBehavior::ActivateInteractables() {
    if (MoneyStackBehaviour* stack = moneyStack.get()) stack->gameObject().SetActive(true);
}

void FoodPlaceBehavior::UpdateResource(const ResourceData* dish) { dishResource = dish; }

void FoodPlaceBehavior::SwapResources(ResourceType, ResourceType) {}

void FoodPlaceBehavior::Reflect(Engine::TypeBuilder<FoodPlaceBehavior>& t) {
    t.Base<GameplayLayerBehavior>().Field("intoConverterExtractor", &FoodPlaceBehavior::intoConverterExtractor);
}

}  // namespace Orvane::Kelporia
