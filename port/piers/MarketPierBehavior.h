#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "port/level/PierBehavior.h"

namespace Orvane::Kelporia {

class MarketPlaceBehavior;

// The second dock: its fish go to the market place, which sells them raw at the first stall
// and converted at the others.
class MarketPierBehavior : public PierBehavior {
public:
    const char* TypeName() const override { return "MarketPierBehavior"; }

    Engine::Handle<MarketPlaceBehavior> marketplaceBehavior;

    MarketPlaceBehavior* Marketplace() const { return marketplaceBehavior.get(); }

    // What the market's converter makes of a pier's fish.
    static ResourceType GetCorrespondingConvertedResource(ResourceType base);

    void Init(const PierData* data, bool isOpened) override;
    void SimpleOpen() override;
    void OnResourceUpdate(const ResourceData* basicResource) override;
    void ActivateTutorial() override;
    void EnableNavMeshComponents() override;
    // The market place speeds up with the pier's crew while the coffee lasts.
    void InitCoffePoint() override;

    EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior* worker) override;
    bool HasAvailableExtractor(WorkerBehavior* worker) override;
    Engine::Vector3 GetClosestHoverboardPoint() const override;
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override;
    int GetTheMostExpenciveUpgradePrice() const override;

    static void Reflect(Engine::TypeBuilder<MarketPierBehavior>& t);
};

}  // namespace Orvane::Kelporia
