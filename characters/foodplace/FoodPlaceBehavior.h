#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "port/level/GameplayLayerBehavior.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

class PierBehavior;
struct ResourceData;

// The working area of the third dock, where the pier's fish become sushi for the tables. It
// knows its pier, its dish and whether its dock is open; the kitchen, the tables and the
// waiters take their places here.
class FoodPlaceBehavior : public GameplayLayerBehavior {
public:
    const char* TypeName() const override { return "FoodPlaceBehavior"; }

    Engine::Handle<EntityStorageExtractorBehavior> intoConverterExtractor;  // where the pier's crew drops the fish
    bool IsOpened = false;  // written true by the pier when the dock opens

    PierBehavior* Pier() const { return pier.get(); }
    const ResourceData* DishResource() const { return dishResource; }
    ResourceType DishType() const;

    void Init(const PierData* data, PierBehavior* owner, const ResourceData* dish, bool isOpened);
    // Shows the money stack.
    void ActivateInteractables();
    void UpdateResource(const ResourceData* dish);
    void SwapResources(ResourceType newType, ResourceType prevType);
    void EnableNavMeshComponents() {}
    void StartCoffeeEffect() {}
    void CompleteCoffeeEffect() {}

    void RemoveWorkerFromPileExtractor(WorkerBehavior*) override {}
    bool IsInsideTurningZone(const Engine::Vector3&) const override { return false; }
    Engine::Vector3 GetRandomTurningPoint() const override { return transform().position(); }
    EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior*) override { return nullptr; }
    bool HasAvailableExtractor(WorkerBehavior*) override { return false; }
    ResourcePileExtractorBehavior* GetSourcePileExtractor(WorkerBehavior*) override { return PileExtractor(); }
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override { return nullptr; }
    int GetTheMostExpenciveUpgradePrice() const override { return 0; }

    static void Reflect(Engine::TypeBuilder<FoodPlaceBehavior>& t);

private:
    Engine::Handle<PierBehavior> pier;
    const ResourceData* dishResource = nullptr;  // owned by the resource database
};

}  // namespace Orvane::Kelporia
