/*
 * Opens a level's purchase zones in a fixed order by comparing a list of stages with the upgrade
 * levels already reached. Initialise loads the list, zones join through AddObject, and
 * PreparePurchaseZones must bind them to entries before ActivateZones can show them. ActivateZones
 * finds the current entry, shows those that follow and refreshes the highest price; each upgrade
 * repeats it. Debug mode switches the ordering off and treats all zones as active.
 */
#include "port/progression/UpgradesProgression.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"

namespace Orvane::Kelporia {

// Forgets the registered zones but keeps the stages and the current index; Reset drops those too.
void UpgradesProgression::ClearList() {
    purchaseZonesCount = 0;
    purchaseZones.clear();
}

void UpgradesProgression::Initialise(std::shared_ptr<UpgradesProgressionDatabase> database) {
    if (!database) {
        // A level without an order shows every zone by itself.
        Engine::Debug::Log("[Progression]: The level has no upgrades progression; every zone is left to itself");
        progressionStages.clear();
        ignoreUpgrades.clear();
        debugMode = true;
        return;
    }
    progressionStages = database->ProgressionStages();
    ignoreUpgrades = database->IgnoreUpgrades();
    debugMode = database->DebugMode();
}

// In debug mode this holds for all types, which makes IsPurchaseZoneActive true for any zone.
bool UpgradesProgression::IsUpgradeIgnored(UpgradeType type) {
    return debugMode || std::find(ignoreUpgrades.begin(), ignoreUpgrades.end(), type) != ignoreUpgrades.end();
}

// The count must move together with the list. Duplicates are not filtered: a zone added twice
// takes two removals.
void UpgradesProgression::AddObject(UpgradePurchaseZoneBehavior* zone) {
    purchaseZones.emplace_back(zone);
    ++purchaseZonesCount;
}

void UpgradesProgression::RemoveObject(UpgradePurchaseZoneBehavior* zone) {
    auto it = std::find_if(purchaseZones.begin(), purchaseZones.end(),
                           [zone](const Engine::Handle<UpgradePurchaseZoneBehavior>& h) { return h.get() == zone; });
    if (it == purchaseZones.end()) return;
    purchaseZones.erase(it);
    --purchaseZonesCount;
}

// If several zones share a type, the first registered wins. Handles that have gone empty are
// skipped.
UpgradePurchaseZoneBehavior* UpgradesProgression::GetPurchaseZone(UpgradeType type) {
    const int n = std::min(purchaseZonesCount, static_cast<int>(purchaseZones.size()));
    for (int i = 0; i < n; ++i) {
        UpgradePurchaseZoneBehavior* zone = purchaseZones[static_cast<std::size_t>(i)].get();
        if (zone && zone->UpgradeType() == type) return zone;
    }
    return nullptr;
}

// Binding goes by type alone, so entries for stages 1 and 2 of one upgrade share a zone.
// ZoneOnSale later checks which stage that zone is selling.
void UpgradesProgression::PreparePurchaseZones() {
    if (debugMode) return;
    for (UpgradeProgressionStage& entry : progressionStages) {
        if (entry.UpgradeType() == UpgradeType::None) continue;
        if (UpgradePurchaseZoneBehavior* zone = GetPurchaseZone(entry.UpgradeType()))
            entry.SetPurchaseZone(zone);
        else
            Engine::Debug::LogError("[Progression]: Purchase zone with type {} is missing!", UpgradeTypeName(entry.UpgradeType()));
    }
}

// The bound zone's upgrade comes first; the controller lookup serves entries without one. The
// result can be null, and callers test for it.
BaseUpgrade* UpgradesProgression::UpgradeOf(const UpgradeProgressionStage& entry) {
    if (UpgradePurchaseZoneBehavior* zone = entry.PurchaseZone(); zone && zone->Upgrade()) return zone->Upgrade();
    return UpgradesController::GetUpgradeByType(entry.UpgradeType());
}

// Returns the exclusive end of the open entries. With 10 entries, current 3 and 2 next steps, the
// end is 3 + 2 + 1 = 6, so entries 3 to 5 are open; current 8 with 5 steps is cut from 14 to 10.
// The sum is made in long long so that a huge step count cannot overflow.
std::size_t UpgradesProgression::WindowEnd() {
    const std::size_t count = progressionStages.size();
    if (count == 0) return 0;
    const std::size_t current = static_cast<std::size_t>(std::clamp(currentUpgradeIndex, 0, static_cast<int>(count) - 1));
    const long long end = static_cast<long long>(current) + std::max(progressionStages[current].NextStepsAmount(), 0) + 1;
    return static_cast<std::size_t>(std::min<long long>(end, static_cast<long long>(count)));
}

void UpgradesProgression::ActivateZones() {
    if (debugMode) return;
    currentUpgradeIndex = 0;
    // Walks from the start until an entry's upgrade is below its stage; the last one reached
    // becomes current. For A1, B1, A2 with A and B both at level 1, the walk stops at A2 and the
    // index is 1. Entries of type None are passed over, and skippable ones are shown on the way
    // without moving the index.
    for (std::size_t i = 0; i < progressionStages.size(); ++i) {
        UpgradeProgressionStage& entry = progressionStages[i];
        if (entry.UpgradeType() == UpgradeType::None) continue;
        if (entry.IsSkippable()) {
            ActivateZone(entry, false);
            continue;
        }
        BaseUpgrade* upgrade = UpgradeOf(entry);
        // Without any upgrade to measure by, the entry cannot have been reached.
        if (!upgrade || upgrade->UpgradeLevel() < entry.UpgradeLevel()) break;
        currentUpgradeIndex = static_cast<int>(i);
    }

    UpgradePurchaseZoneBehavior* lit = highlightedPurchaseZone.get();
    // A new highlight is allowed only if the remembered zone is gone or no longer highlighted.
    bool highlight = !lit || !lit->IsHighlightActive();
    if (!progressionStages.empty()) {
        int steps = progressionStages[static_cast<std::size_t>(currentUpgradeIndex)].NextStepsAmount();
        std::size_t i = static_cast<std::size_t>(currentUpgradeIndex);
        // Skippable entries are shown without using up a step: with 2 steps, a normal, a skippable
        // and a normal entry are all shown. The highlight is offered to the first of them alone.
        while (steps >= 1) {
            ++i;
            if (i >= progressionStages.size()) break;
            UpgradeProgressionStage& entry = progressionStages[i];
            ActivateZone(entry, highlight);
            highlight = false;
            if (!entry.IsSkippable()) --steps;
        }
    }
    RecalculateMostExpensiveUpgrade();
}

// Yields the zone only while it sells exactly this entry's stage. An entry for stage 2 gives null
// if the zone's next level is 1 or 3.
UpgradePurchaseZoneBehavior* UpgradesProgression::ZoneOnSale(const UpgradeProgressionStage& entry) {
    UpgradePurchaseZoneBehavior* zone = entry.PurchaseZone();
    if (!zone || entry.UpgradeType() == UpgradeType::None || entry.IsControlledByTutorial()) return nullptr;
    if (zone->UpgradeType() != entry.UpgradeType() || zone->NextLevel() != entry.UpgradeLevel()) return nullptr;
    return zone;
}

void UpgradesProgression::ActivateZone(UpgradeProgressionStage& entry, bool highlight) {
    UpgradePurchaseZoneBehavior* zone = ZoneOnSale(entry);
    if (!zone) return;
    // The camera may call back later, so the lambda keeps a handle and looks the zone up again
    // instead of trusting the pointer.
    Engine::Handle<UpgradePurchaseZoneBehavior> target(zone);
    auto show = [target, highlight] {
        UpgradePurchaseZoneBehavior* z = target.get();
        if (!z) return;
        z->ActivateFromProgress();
        if (highlight) z->PlayHightlightParticle();
    };
    if (entry.FocusCamera())
        TutorialCamera::Focus(zone->transform().position(), FOCUS_HOLD_TIME, nullptr, show, nullptr, true);
    else
        show();
    highlightedPurchaseZone = zone;
}

// Moves the camera to the next entry's zone without activating it.
void UpgradesProgression::PreviewNextZone() {
    if (debugMode) return;
    const std::size_t next = static_cast<std::size_t>(currentUpgradeIndex) + 1;
    if (next >= progressionStages.size()) return;
    const UpgradeProgressionStage& entry = progressionStages[next];
    if (entry.IsSkippable()) return;
    if (UpgradePurchaseZoneBehavior* zone = ZoneOnSale(entry))
        TutorialCamera::Focus(zone->transform().position(), FOCUS_HOLD_TIME, nullptr, nullptr, nullptr, true);
}

// Takes the dearest upgrade from the current entry to the window's end: costs of 50, 200 and 120
// give 200. The fallback price applies in debug mode or when no cost is above zero.
void UpgradesProgression::RecalculateMostExpensiveUpgrade() {
    if (debugMode) {
        highestAvailableUpgradePrice = FALLBACK_HIGHEST_PRICE;
        return;
    }
    int highest = 0;
    const std::size_t end = WindowEnd();
    for (std::size_t i = static_cast<std::size_t>(std::max(currentUpgradeIndex, 0)); i < end; ++i) {
        const UpgradeProgressionStage& entry = progressionStages[i];
        if (entry.UpgradeType() == UpgradeType::None || entry.IsSkippable()) continue;
        if (BaseUpgrade* upgrade = UpgradeOf(entry)) highest = std::max(highest, upgrade->GetUpgradeCost(entry.UpgradeLevel()));
    }
    highestAvailableUpgradePrice = highest > 0 ? highest : FALLBACK_HIGHEST_PRICE;
}

// The search starts at 0, not at the current entry, so stages already passed stay active.
bool UpgradesProgression::IsPurchaseZoneActive(UpgradeType type, int upgradeLevel) {
    if (IsUpgradeIgnored(type)) return true;
    const std::size_t end = WindowEnd();
    for (std::size_t i = 0; i < end; ++i) {
        const UpgradeProgressionStage& entry = progressionStages[i];
        if (entry.UpgradeType() == type && entry.UpgradeLevel() == upgradeLevel) return true;
    }
    return false;
}

// Which upgrade changed does not matter, since the whole walk is repeated from the first entry.
void UpgradesProgression::OnUpgraded(UpgradeType, BaseUpgrade*) { ActivateZones(); }

// Null for an empty list, where the index 0 points at nothing.
const UpgradeProgressionStage* UpgradesProgression::GetCurrentStage() {
    if (currentUpgradeIndex < 0 || currentUpgradeIndex >= static_cast<int>(progressionStages.size())) return nullptr;
    return &progressionStages[static_cast<std::size_t>(currentUpgradeIndex)];
}

// Searches the registered zones directly instead of the entry's bound zone. The first match on
// type and stage ends the search, whether or not the entry wants an arrow.
void UpgradesProgression::EnableNextZoneNavigation() {
    if (debugMode) return;
    const std::size_t next = static_cast<std::size_t>(currentUpgradeIndex) + 1;
    if (next >= progressionStages.size()) return;
    const UpgradeProgressionStage& entry = progressionStages[next];
    const int n = std::min(purchaseZonesCount, static_cast<int>(purchaseZones.size()));
    for (int i = 0; i < n; ++i) {
        UpgradePurchaseZoneBehavior* zone = purchaseZones[static_cast<std::size_t>(i)].get();
        if (!zone || zone->UpgradeType() != entry.UpgradeType() || zone->NextLevel() != entry.UpgradeLevel()) continue;
        if (entry.NavigationArrow()) zone->CreateNavigationArrow();
        return;
    }
}

void UpgradesProgression::Log() {
    Engine::Debug::Log("<b>Purchase Zones List: </b>{}", purchaseZones.size());
    Engine::Debug::Log("<b>Purchase Zones Count: </b>{}", purchaseZonesCount);
    Engine::Debug::Log("<b>Current Stage: </b>{}", currentUpgradeIndex);
    const UpgradeProgressionStage* current = GetCurrentStage();
    Engine::Debug::Log("<b>Steps: </b>{}", current ? current->NextStepsAmount() : 0);
    Engine::Debug::Log("");
    for (std::size_t i = 0; i < purchaseZones.size(); ++i) {
        UpgradePurchaseZoneBehavior* zone = purchaseZones[i].get();
        if (!zone) continue;
        Engine::Debug::Log("{}: {} - {} - {}", i, UpgradeTypeName(zone->UpgradeType()), zone->gameObject().name(),
                           IsPurchaseZoneActive(zone->UpgradeType(), zone->NextLevel()) ? "True" : "False");
    }
}

// Debug mode ends up off here, unlike after Initialise without a database, and the highest price
// stays 0 until it is recalculated.
void UpgradesProgression::Reset() {
    progressionStages.clear();
    ignoreUpgrades.clear();
    debugMode = false;
    purchaseZones.clear();
    purchaseZonesCount = 0;
    currentUpgradeIndex = 0;
    highestAvailableUpgradePrice = 0;
    highlightedPurchaseZone = nullptr;
}

}  // namespace Orvane::Kelporia
