#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "port/progression/UpgradeProgressionStage.h"
#include "port/progression/UpgradesProgressionDatabase.h"

namespace Orvane::Kelporia {

class BaseUpgrade;
class UpgradePurchaseZoneBehavior;

// The order in which a level's upgrade zones appear: the furthest entry already reached, the
// window of entries on offer after it, the zone lit by the highlight, and the highest price
// on offer (what rewarded money is measured against). Rebuilt from the upgrades' saved stages
// at every load; it keeps no save of its own.
class UpgradesProgression {
public:
    static constexpr int FALLBACK_HIGHEST_PRICE = 500;  // money, when nothing on offer has a price
    static constexpr float FOCUS_HOLD_TIME = 1.5f;      // seconds the camera rests on a zone

    // The level load, in this order: ClearList, Initialise, then (after the seaport initialised
    // its zones) PreparePurchaseZones, ActivateZones, PreviewNextZone.
    static void ClearList();
    static void Initialise(std::shared_ptr<UpgradesProgressionDatabase> database);
    static void PreparePurchaseZones();
    static void ActivateZones();
    static void PreviewNextZone();

    // Zone side.
    static bool IsUpgradeIgnored(UpgradeType type);
    static void AddObject(UpgradePurchaseZoneBehavior* zone);
    // Removes the first occurrence; a zone that is not listed changes nothing.
    static void RemoveObject(UpgradePurchaseZoneBehavior* zone);
    static bool IsPurchaseZoneActive(UpgradeType type, int upgradeLevel);
    // A registered zone completed a purchase.
    static void OnUpgraded(UpgradeType type, BaseUpgrade* upgrade);

    static int HighestAvailableUpgradePrice() { return highestAvailableUpgradePrice; }
    static int CurrentUpgradeIndex() { return currentUpgradeIndex; }
    static int PurchaseZonesCount() { return purchaseZonesCount; }
    static bool DebugMode() { return debugMode; }
    static UpgradePurchaseZoneBehavior* HighlightedPurchaseZone() { return highlightedPurchaseZone.get(); }
    static const std::vector<UpgradeProgressionStage>& Stages() { return progressionStages; }

    // The first registered zone of that type, or null.
    static UpgradePurchaseZoneBehavior* GetPurchaseZone(UpgradeType type);
    // The entry at the current index, or null.
    static const UpgradeProgressionStage* GetCurrentStage();
    static void EnableNextZoneNavigation();
    static void RecalculateMostExpensiveUpgrade();
    static void Log();

    // Forgets everything, as a new process would start.
    static void Reset();

private:
    static void ActivateZone(UpgradeProgressionStage& entry, bool highlight);
    // The entry's zone when it sells exactly the entry's stage and no tutorial owns it.
    static UpgradePurchaseZoneBehavior* ZoneOnSale(const UpgradeProgressionStage& entry);
    // The upgrade an entry is measured by: its zone's, else the registry's.
    static BaseUpgrade* UpgradeOf(const UpgradeProgressionStage& entry);
    // One past the last entry of the window that starts at the current index.
    static std::size_t WindowEnd();

    static inline std::vector<UpgradeProgressionStage> progressionStages;
    static inline std::vector<UpgradeType> ignoreUpgrades;
    static inline bool debugMode = false;
    static inline std::vector<Engine::Handle<UpgradePurchaseZoneBehavior>> purchaseZones;
    static inline int purchaseZonesCount = 0;
    static inline int currentUpgradeIndex = 0;
    static inline int highestAvailableUpgradePrice = 0;
    static inline Engine::Handle<UpgradePurchaseZoneBehavior> highlightedPurchaseZone;
};

}  // namespace Orvane::Kelporia
