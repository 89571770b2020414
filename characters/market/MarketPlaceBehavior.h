#pragma once
#include <vector>

#include "characters/market/StallCase.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "port/level/GameplayLayerBehavior.h"
#include "port/upgrades/UpgradeType.h"
#include "progression/experience/IXPLockable.h"
#include "resources/items/ResourceType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class ConverterBehavior;
class LockedByXPIndicator;
class MarketCounterBehavior;
class MarketCustomersSpawner;
class PierBehavior;
class PierWorkersUpdate;
class PrefabUpgrade;
class WorkersManager;
struct ResourceData;

// The working area behind the market pier: the raw-fish stall, the converter and its fish-can
// stalls, the counter where customers pay, and the traders who carry the converter's goods to
// the stalls. The converter part opens with an experience level.
class MarketPlaceBehavior : public GameplayLayerBehavior, public IXPLockable {
public:
    const char* TypeName() const override { return "MarketPlaceBehavior"; }

    static constexpr float CONVERTER_FOCUS_TIME = 2.2f;    // seconds the camera holds on a new converter
    static constexpr float CONVERTER_REPLACE_DELAY = 0.2f;  // seconds after the camera arrives
    static constexpr float SECOND_TEXT_DELAY = 0.8f;        // seconds between the two floating texts
    static constexpr int MIN_UPGRADE_PRICE = 50;            // the answer when nothing on offer costs anything

    Engine::Handle<WorkersManager> marketWorkersManager;
    Engine::Handle<Engine::Transform> converterPosition;
    Engine::Handle<EntityStorageExtractorBehavior> fishIntoConverterExtractor;
    Engine::Handle<UpgradePurchaseZoneBehavior> converterUpgradePoint;
    Engine::Handle<UpgradePurchaseZoneBehavior> marketWorkersUpgradePoint;
    Engine::Handle<LockedByXPIndicator> converterLockedByXpIndicator;
    Engine::Handle<MarketCustomersSpawner> customersSpawner;
    Engine::Handle<MarketCounterBehavior> counter;
    std::vector<StallCase> stalls;  // 0 raw fish, 1 and 2 fish cans

    UpgradeType marketWorkersUpgradeType = UpgradeType::None;
    UpgradeType converterUpgradeType = UpgradeType::None;
    LockedByXPItem converterPartLockedByXPType = LockedByXPItem::None;
    bool IsDockOpened = false;
    bool IsConverterUnlocked = false;
    Engine::Handle<ConverterBehavior> Converter;

    ResourcePileExtractorBehavior* ConverterPileExtractorBeh() const { return converterPileExtractor.get(); }
    PierWorkersUpdate* MarketWorkersUpgrade() const { return marketWorkersUpgrade; }
    PrefabUpgrade* ConverterUpgdrade() const { return converterUpgrade; }
    PierBehavior* Pier() const { return pier.get(); }
    const ResourceData* ConvertedResource() const { return convertedResource; }
    Engine::Vector3 CounterPosition() const;
    std::vector<StallCase>& Stalls() { return stalls; }
    MarketCounterBehavior* Counter() const { return counter.get(); }
    MarketCustomersSpawner* Spawner() const { return customersSpawner.get(); }
    Engine::Vector3 ConverterPosition() const;
    EntityStorageExtractorBehavior* FishIntoConverterExtractor() const { return fishIntoConverterExtractor.get(); }
    UpgradePurchaseZoneBehavior* ConverterUpgradePoint() const { return converterUpgradePoint.get(); }
    LockedByXPIndicator* ConverterLockedByXpIndicator() const { return converterLockedByXpIndicator.get(); }
    UpgradePurchaseZoneBehavior* MarketWorkersUpgradePoint() const { return marketWorkersUpgradePoint.get(); }
    WorkersManager* MarketWorkersManager() const { return marketWorkersManager.get(); }

    // Called by the market pier: its data, the pier, the kind the converter makes and whether the
    // dock is open.
    void Init(const PierData* pierData, PierBehavior* pier, const ResourceData* convertedResourceData, bool isOpened);
    // The dock opens during play: the raw-fish stall and the counter, then the converter's badge.
    void OnDockOpened();
    // After the level's navigation mesh is built: customers, and the traders once the converter is open.
    void EnableNavMeshComponents();
    void UpdateResource(const ResourceData* resource);
    void SwapResources(ResourceType newType, ResourceType prevType);
    void StartCoffeeEffect();
    void CompleteCoffeeEffect();
    // The stall a new customer goes to.
    int GetIndexOfAwailableStall();
    void DestroyObject(Engine::GameObject* object);

    void OnObjectUnlocked(LockedByXPItem item) override;
    void OnConverterUpgraded();

    // Layer operations for the traders: they fetch from the converter and deliver to the fish-can stalls.
    void RemoveWorkerFromPileExtractor(WorkerBehavior* worker) override;
    bool IsInsideTurningZone(const Engine::Vector3&) const override { return true; }
    Engine::Vector3 GetRandomTurningPoint() const override { return Engine::Vector3(0.0f); }
    EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior* worker) override;
    bool HasAvailableExtractor(WorkerBehavior* worker) override;
    ResourcePileExtractorBehavior* GetSourcePileExtractor(WorkerBehavior*) override { return ConverterPileExtractorBeh(); }
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override;
    int GetTheMostExpenciveUpgradePrice() const override;

    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<MarketPlaceBehavior>& t);

private:
    void InitUpgrades();
    void InitDockClosed();
    void InitDockOpened();
    void InitConverterPartLockedByLevel();
    void InitConverterPartOpened();
    void SpawnMarkets();
    void SpawnConverter();
    void OpenConveyorPart();
    void SpawnWorkers();
    void ReplaceConverter();
    // The stall object of a slot, or null.
    StallBehavior* StallAt(std::size_t index) const;
    bool IsStallUnlocked(std::size_t index) const;
    void SetActive(Engine::GameObject* object, bool active);

    Engine::Handle<PierBehavior> pier;
    const ResourceData* convertedResource = nullptr;  // owned by the resource database
    Engine::Handle<ResourcePileExtractorBehavior> converterPileExtractor;
    PierWorkersUpdate* marketWorkersUpgrade = nullptr;  // owned by the registry
    PrefabUpgrade* converterUpgrade = nullptr;          // owned by the registry
    Engine::Connection converterUpgradedConnection{};
};

}  // namespace Orvane::Kelporia
