#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "port/upgrades/UpgradeType.h"
#include "progression/experience/IXPLockable.h"

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia::Fishing {
class FishingController;
}

namespace Orvane::Kelporia {

class LevelSave;
class LockedByXPIndicator;
class MoneyStackData;
class PierBehavior;
class UpgradePurchaseZoneBehavior;
struct LevelData;

// The seaport of a level: its piers in dock order, opened one after the other as the
// experience level unlocks their docks.
class SeaportBehavior final : public Engine::Behaviour, public IXPLockable {
public:
    const char* TypeName() const override { return "SeaportBehavior"; }

    std::vector<Engine::Handle<PierBehavior>> piers;  // index 0 is dock 1
    Engine::Handle<Fishing::FishingController> fishingController;
    Engine::Handle<LockedByXPIndicator> lockedByLevelIndicator;
    std::vector<std::shared_ptr<MoneyStackData>> moneyData;
    Engine::Handle<Engine::GameObject> fishingUnderwaterObject;

    void Awake() override;

    void Init(int levelNumber, const LevelData* levelData, std::shared_ptr<LevelSave> levelSave);
    void UpdatePiersData(int levelNumber);
    void InitPiers();
    PierBehavior* GetNextPierToUnlock() const;
    void UpdateLockedZone();
    void ShowLockedZonePoint() { UpdateLockedZone(); }
    void HideLockedZonePoint();
    void UpdateLockedZonePosition(const Engine::Vector3& position);
    void OnObjectUnlocked(LockedByXPItem item) override;
    void EnableNavMeshComponents();
    void ActivatePiersTutorials();
    void SetUnderwaterActive(bool active);
    void ApplyWorkersSpeedBoost(float boostValue);
    Engine::Vector3 GetClosestHoverboardPoint() const;
    // Of each pier's nearest zone, the one nearest to the player (the earlier of equals); null
    // without piers.
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const;
    // The pier at that index, clamped to the list (null without piers).
    PierBehavior* GetPier(int id) const;
    void Clear();
    void UnlockDockDev(int dockIndex);

    // The saved index of the last opened pier, within the piers of the level.
    int pierId() const;
    Engine::Vector3 PlayerSpawnPosition() const;
    const std::shared_ptr<Pool>& MarketPool() const { return marketPool; }

    // "{name}_L{level}_D{dock}_N{number}" as an upgrade or lock; throws for a name that is none.
    static UpgradeType GetUpgradeByName(const std::string& name, int level, int dock, int number);
    static LockedByXPItem GetLockedByXPValueByName(const std::string& name, int level, int dock, int number);

    static void Reflect(Engine::TypeBuilder<SeaportBehavior>& t);

private:
    void OnPierUnlocked();
    void OnPierRespawned();
    // Piers that have level data: the shorter of the two lists.
    int PairedCount() const;

    const LevelData* levelData = nullptr;  // owned by the level database
    std::shared_ptr<LevelSave> levelSave;
    std::shared_ptr<Pool> marketPool;
};

}  // namespace Orvane::Kelporia
