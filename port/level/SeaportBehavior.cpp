/*
 * Runs the row of docks of one level: hands each pier its data, opens the next one when its
 * experience lock is lifted, and keeps the locked marker on the pier that comes next. Progress is
 * a single index, openedPier in the level's save; the pier after it is the next to unlock. Init
 * must come first, since it sets the data and the save that the other steps read. Queries such as
 * the closest upgrade zone or the spawn position go through the same list of piers, which Clear
 * empties.
 */
#include "port/level/SeaportBehavior.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Fault.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "fishing/FishingController.h"
#include "framework/pool/PoolManager.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelData.h"
#include "port/level/LevelSave.h"
#include "port/level/PierBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "resources/money/MoneyStackData.h"

namespace Orvane::Kelporia {

namespace {
std::string Identifier(const std::string& name, int level, int dock, int number) {
    // Level 2, dock 3, number 1 with the name "Dock" gives "Dock_L2_D3_N1"; the parsers below look
    // up this exact text.
    return fmt::format("{}_L{}_D{}_N{}", name, level, dock, number);
}
}  // namespace

void SeaportBehavior::Awake() {
    if (PoolManager::PoolExists("Market Zone")) marketPool = PoolManager::GetPoolByName("Market Zone");
}

void SeaportBehavior::Init(int levelNumber, const LevelData* data, std::shared_ptr<LevelSave> save) {
    levelData = data;
    // The save is shared, so later changes to openedPier reach whoever else holds the same object.
    // Without one, a fresh save stands in and the code below need not test for null.
    levelSave = save ? std::move(save) : std::make_shared<LevelSave>();
    // A saved index beyond this level's docks (an edited or foreign save) is brought back in.
    const int last = std::max(0, static_cast<int>(piers.size()) - 1);
    if (levelSave->openedPier < 0 || levelSave->openedPier > last) {
        Engine::Debug::LogWarning("[Seaport]: Saved opened pier {} is outside the level's {} piers; using {}",
                                  levelSave->openedPier, piers.size(), std::clamp(levelSave->openedPier, 0, last));
        levelSave->openedPier = std::clamp(levelSave->openedPier, 0, last);
    }
    // The order matters: UpdatePiersData sets each dock's lock, InitPiers reads it to start the
    // dock open or closed, and the marker is placed last from the same locks and the corrected
    // index.
    UpdatePiersData(levelNumber);
    InitPiers();
    if (auto* fishing = fishingController.get()) fishing->Initialise();
    UpdateLockedZone();
}

// Scene piers and data entries are matched by position, so 3 piers with 2 entries give 2 and the
// third pier gets neither lock nor Init. Without level data the result is 0.
int SeaportBehavior::PairedCount() const {
    const int dataCount = levelData ? static_cast<int>(levelData->piersData.size()) : 0;
    if (levelData && dataCount != static_cast<int>(piers.size()))
        Engine::Debug::LogWarning("[Seaport]: {} piers in the scene and {} in the level data; using {}",
                                  piers.size(), dataCount, std::min<int>(dataCount, static_cast<int>(piers.size())));
    return std::min<int>(dataCount, static_cast<int>(piers.size()));
}

void SeaportBehavior::UpdatePiersData(int levelNumber) {
    const int count = PairedCount();
    for (int i = 0; i < count; ++i) {
        PierBehavior* pier = piers[i].get();
        if (!pier) continue;
        // Dock numbers start at 1 while the list starts at 0; the lock's name uses the same
        // number.
        pier->SetDockNumber(i + 1);
        // A dock without a lock of its name is reported and left unlocked; the level loads on.
        Engine::Fault::Guard("UpdatePiersData", &pier->gameObject(), [&] {
            pier->dockLockedByXpType = GetLockedByXPValueByName("Dock", levelNumber, i + 1, 1);
        });
    }
}

void SeaportBehavior::InitPiers() {
    const int count = PairedCount();
    for (int i = 0; i < count; ++i) {
        PierBehavior* pier = piers[i].get();
        if (!pier) continue;
        // Whether a dock starts open depends on its experience lock, not on the saved index.
        const bool unlocked = ExperienceController::IsItemUnlocked(pier->dockLockedByXpType);
        Engine::Fault::Guard("InitPiers", &pier->gameObject(), [&] { pier->Init(&levelData->piersData[i], unlocked); });
    }
}

PierBehavior* SeaportBehavior::GetNextPierToUnlock() const {
    if (!levelSave) return nullptr;
    // With openedPier at 2 and 3 piers, next is 3 and there is nothing left to unlock. The first
    // pier, index 0, is never returned for an index in range.
    const int next = levelSave->openedPier + 1;
    if (next < 0 || next >= static_cast<int>(piers.size())) return nullptr;
    return piers[next].get();
}

void SeaportBehavior::UpdateLockedZone() {
    LockedByXPIndicator* indicator = lockedByLevelIndicator.get();
    if (!indicator) return;
    PierBehavior* next = GetNextPierToUnlock();
    // The marker shows only for a pier that is still locked; with none left, or the next one
    // already unlocked, it is switched off.
    if (!next || ExperienceController::IsItemUnlocked(next->dockLockedByXpType)) {
        indicator->gameObject().SetActive(false);
        return;
    }
    if (auto* point = next->lockedIndicatorPoint.get()) indicator->transform().SetPosition(point->position());
    indicator->Init(this, next->dockLockedByXpType);
    indicator->Show();
    indicator->gameObject().SetActive(true);
}

void SeaportBehavior::HideLockedZonePoint() {
    if (auto* indicator = lockedByLevelIndicator.get()) indicator->gameObject().SetActive(false);
}

void SeaportBehavior::UpdateLockedZonePosition(const Engine::Vector3& position) {
    if (auto* indicator = lockedByLevelIndicator.get()) indicator->transform().SetPosition(position);
}

// The item passed in is ignored: the next pier's own lock decides, so unlocking something else
// changes nothing. One call opens at most one pier.
void SeaportBehavior::OnObjectUnlocked(LockedByXPItem) {
    PierBehavior* next = GetNextPierToUnlock();
    if (!next || !ExperienceController::IsItemUnlocked(next->dockLockedByXpType)) return;
    // Must run before the index moves, because OnPierUnlocked looks up the next pier itself. From
    // index 0 it opens pier 1; then the index becomes 1 and the marker is set for pier 2.
    OnPierUnlocked();
    // The save cannot be null here, as GetNextPierToUnlock returns null without one.
    levelSave->openedPier += 1;
    UpdateLockedZone();
}

void SeaportBehavior::OnPierUnlocked() {
    PierBehavior* next = GetNextPierToUnlock();
    if (!next) return;
    next->SimpleOpen();
    AnalyticsController::OnPierOpened(levelSave->openedPier);
    OnPierRespawned();
}

void SeaportBehavior::OnPierRespawned() {
    // When reached through OnObjectUnlocked the index has not moved yet, so this is the pier just
    // opened and UpdateLockedZone hides the marker until the index is raised.
    PierBehavior* next = GetNextPierToUnlock();
    if (!next) {
        HideLockedZonePoint();
        return;
    }
    if (auto* point = next->lockedIndicatorPoint.get()) UpdateLockedZonePosition(point->position());
    UpdateLockedZone();
}

void SeaportBehavior::EnableNavMeshComponents() {
    for (const auto& pier : piers)
        if (pier) pier->EnableNavMeshComponents();
}

void SeaportBehavior::ActivatePiersTutorials() {
    for (const auto& pier : piers)
        if (pier) pier->ActivateTutorial();
}

void SeaportBehavior::SetUnderwaterActive(bool active) {
    if (auto* underwater = fishingUnderwaterObject.get()) underwater->SetActive(active);
}

void SeaportBehavior::ApplyWorkersSpeedBoost(float boostValue) {
    for (const auto& pier : piers)
        if (pier) pier->ApplyWorkersSpeedBoost(boostValue);
}

Engine::Vector3 SeaportBehavior::GetClosestHoverboardPoint() const {
    std::vector<Engine::Vector3> points;
    for (const auto& pier : piers)
        if (pier) points.push_back(pier->GetClosestHoverboardPoint());
    return ClosestPoint(points, PlayerBehavior::Position());
}

UpgradePurchaseZoneBehavior* SeaportBehavior::GetClosestUpgradePoint() const {
    UpgradePurchaseZoneBehavior* best = nullptr;
    // Starting at infinity lets the first zone found win; on equal distances the earlier pier
    // keeps its place. Null is returned when no pier offers a zone.
    float bestDistance = std::numeric_limits<float>::infinity();
    const Engine::Vector3 player = PlayerBehavior::Position();
    for (const auto& pier : piers) {
        UpgradePurchaseZoneBehavior* zone = pier ? pier->GetClosestUpgradePoint() : nullptr;
        if (!zone) continue;
        const float distance = glm::distance(zone->transform().position(), player);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = zone;
        }
    }
    return best;
}

PierBehavior* SeaportBehavior::GetPier(int id) const {
    if (piers.empty()) return nullptr;
    // An id out of range is pulled to the nearest end: with 3 piers, 5 gives the last and -1 the
    // first. The result can still be null if that handle is empty.
    return piers[std::clamp(id, 0, static_cast<int>(piers.size()) - 1)].get();
}

void SeaportBehavior::Clear() {
    for (const auto& pier : piers) {
        if (!pier) continue;
        pier->Clear();
        pier->gameObject().SetActive(false);
    }
    // The handles are dropped after the objects are switched off, so later loops over the piers do
    // nothing and GetPier returns null.
    piers.clear();
}

void SeaportBehavior::UnlockDockDev(int dockIndex) {
    // Only raises the saved index, never lowers it, and ignores values above 2. No pier is opened
    // and the marker is not refreshed.
    if (levelSave && dockIndex <= 2 && levelSave->openedPier < dockIndex) levelSave->openedPier = dockIndex;
}

int SeaportBehavior::pierId() const {
    if (!levelSave || piers.empty()) return 0;
    // Clamped again because the index can change after Init's check.
    return std::clamp(levelSave->openedPier, 0, static_cast<int>(piers.size()) - 1);
}

Engine::Vector3 SeaportBehavior::PlayerSpawnPosition() const {
    PierBehavior* pier = GetPier(pierId());
    // Falls back to the seaport's own position when there is no pier to stand at.
    return pier ? pier->transform().position() : transform().position();
}

UpgradeType SeaportBehavior::GetUpgradeByName(const std::string& name, int level, int dock, int number) {
    const std::string id = Identifier(name, level, dock, number);
    if (auto type = ParseUpgradeType(id)) return *type;
    throw std::runtime_error("There is no such Upgrade: '" + id + "'");
}

LockedByXPItem SeaportBehavior::GetLockedByXPValueByName(const std::string& name, int level, int dock, int number) {
    // An unknown name throws; UpdatePiersData makes this call inside a guard, one dock at a time.
    const std::string id = Identifier(name, level, dock, number);
    if (auto item = ParseLockedByXPItem(id)) return *item;
    throw std::runtime_error("There is no such locked by xp item: '" + id + "'");
}

void SeaportBehavior::Reflect(Engine::TypeBuilder<SeaportBehavior>& t) {
    t.Field("piers", &SeaportBehavior::piers)
        .Field("fishingController", &SeaportBehavior::fishingController)
        .Field("lockedByLevelIndicator", &SeaportBehavior::lockedByLevelIndicator)
        .Field("moneyData", &SeaportBehavior::moneyData)
        .Field("fishingUnderwaterObject", &SeaportBehavior::fishingUnderwaterObject);
}

}  // namespace Orvane::Kelporia
