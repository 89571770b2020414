#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "port/level/PierBehavior.h"

namespace Orvane::Kelporia {

class FoodPlaceBehavior;

// The third dock: its fish go into the food place's kitchen and come out as sushi.
class FoodPlacePierBehavior : public PierBehavior {
public:
    const char* TypeName() const override { return "FoodPlacePierBehavior"; }

    Engine::Handle<FoodPlaceBehavior> foodPlaceBehavior;

    FoodPlaceBehavior* GetFoodPlaceBehavior() const { return foodPlaceBehavior.get(); }

    // The dish the kitchen makes of a pier's fish.
    static ResourceType GetCorrespondingDishResource(ResourceType base);

    void Init(const PierData* data, bool isOpened) override;
    void SimpleOpen() override;
    void OnResourceUpdate(const ResourceData* basicResource) override;
    void ActivateTutorial() override;
    void EnableNavMeshComponents() override;
    // The food place speeds up with the pier's crew while the coffee lasts.
    void InitCoffePoint() override;

    EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior* worker) override;
    bool HasAvailableExtractor(WorkerBehavior* worker) override;
    Engine::Vector3 GetClosestHoverboardPoint() const override;
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override;
    int GetTheMostExpenciveUpgradePrice() const override;

    static void Reflect(Engine::TypeBuilder<FoodPlacePierBehavior>& t);
};

}  // namespace Orvane::Kelporia
