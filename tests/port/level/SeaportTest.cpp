/*
 * Checks how the seaport opens its docks one after another as experience locks are lifted, and how
 * its lookups treat odd input. Most tests load the real level, set the player's experience level,
 * report an unlock and compare two things: the opened index in the save and the open state of the
 * docks themselves. The index changes with the unlock, while a dock follows after
 * PierBehavior::OPEN_DELAY, so tests step the world between the two checks. The tests at the end
 * need no level, as they call functions that work from their arguments alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/GameplayLayerBehavior.h"
#include "port/level/LevelBehaviour.h"
#include "port/level/LevelDatabase.h"
#include "port/level/LevelSave.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "tests/port/level/LevelFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

class SeaportTest : public LevelTest {
protected:
    // Analytics is reset before the load, so the event queue does not carry entries from an
    // earlier test. Returns null when the load fails, which callers have to check before they use
    // the seaport.
    SeaportBehavior* LoadSeaport() {
        AnalyticsController::Reset();
        LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
        if (!LoadLevel(controller)) return nullptr;
        return LevelController::Seaport();
    }
    // Reads the index through the loaded level, so it may be called only after a load that
    // succeeded.
    int OpenedPier() { return LevelController::LoadedLevelBehaviour()->Save()->openedPier; }
    // Takes the state of the docks in list order. It can lag behind OpenedPier while a gate is
    // still opening.
    std::vector<bool> Opened(SeaportBehavior* seaport) {
        std::vector<bool> out;
        for (const auto& pier : seaport->piers) out.push_back(pier->IsOpened());
        return out;
    }
};

TEST_F(SeaportTest, DocksOpenOnePerUnlockInListOrderWithTheirCheckpoints) {
    SeaportBehavior* seaport = LoadSeaport();
    ASSERT_TRUE(seaport);
    EXPECT_EQ(Opened(seaport), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(seaport->GetNextPierToUnlock(), seaport->piers[1].get());

    // An unlock while the next dock's lock is still closed changes nothing.
    seaport->OnObjectUnlocked(LockedByXPItem::Dock_L1_D2_N1);
    EXPECT_EQ(OpenedPier(), 0);

    // The load may queue events of its own, so later counts are compared with this one and not
    // with zero.
    const std::size_t queued = AnalyticsController::queuedEventsCount();
    ExperienceController::SetCurrentLevel(2);
    seaport->OnObjectUnlocked(LockedByXPItem::Dock_L1_D2_N1);
    EXPECT_EQ(OpenedPier(), 1);
    EXPECT_EQ(AnalyticsController::queuedEventsCount(), queued + 1);  // the market checkpoint
    EXPECT_EQ(Opened(seaport), (std::vector<bool>{true, false, false}));  // the gate opens first
    seaport->OnObjectUnlocked(LockedByXPItem::Dock_L1_D2_N1);  // dock 3 needs level 3
    EXPECT_EQ(OpenedPier(), 1);

    // Level 3 meets the lock of dock 3, so the same kind of call that changed nothing above now
    // moves the index from 1 to 2.
    ExperienceController::SetCurrentLevel(3);
    seaport->OnObjectUnlocked(LockedByXPItem::Dock_L1_D3_N1);
    EXPECT_EQ(OpenedPier(), 2);
    EXPECT_EQ(AnalyticsController::queuedEventsCount(), queued + 2);  // the sushi checkpoint
    StepSeconds(PierBehavior::OPEN_DELAY + 0.1);  // the opened docks follow their gates
    EXPECT_EQ(Opened(seaport), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(seaport->GetNextPierToUnlock(), nullptr);
    // With no dock left to open, a repeated unlock must not push the index past the last pier.
    seaport->OnObjectUnlocked(LockedByXPItem::Dock_L1_D3_N1);
    EXPECT_EQ(OpenedPier(), 2);
}

TEST_F(SeaportTest, ReachingTheNextLevelOpensTheNextDockThroughItsLockBadge) {
    SeaportBehavior* seaport = LoadSeaport();
    ASSERT_TRUE(seaport);
    ASSERT_TRUE(seaport->lockedByLevelIndicator);
    Engine::GameObject* badge = &seaport->lockedByLevelIndicator->gameObject();
    EXPECT_TRUE(badge->activeSelf());  // shown over the second dock
    EXPECT_EQ(badge->transform().position(), seaport->piers[1]->lockedIndicatorPoint->position());
    // The experience side unlocks the badge once the level is reached (after its camera focus).
    ExperienceController::SetCurrentLevel(2);
    seaport->lockedByLevelIndicator->UnlockObject();
    // The badge does not have to open the dock within the call, so the test waits for the index
    // itself, for up to 15 seconds.
    ASSERT_TRUE(StepUntil([&] { return OpenedPier() == 1; }, 15));
    StepSeconds(PierBehavior::OPEN_DELAY + 0.1);  // the gate first, the opened dock after it
    EXPECT_EQ(Opened(seaport), (std::vector<bool>{true, true, false}));
    // The badge moved on to the third dock.
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(badge->transform().position(), seaport->piers[2]->lockedIndicatorPoint->position());
}

TEST_F(SeaportTest, TheDevShortcutOpensOnlyUpToTheThirdDockAndPiersAreClamped) {
    SeaportBehavior* seaport = LoadSeaport();
    ASSERT_TRUE(seaport);
    // The argument is a pier index. 3 lies past the last pier and is ignored, 2 moves the index
    // from 0 straight to 2, and 1 afterwards does not take it back.
    seaport->UnlockDockDev(3);
    EXPECT_EQ(OpenedPier(), 0);
    seaport->UnlockDockDev(2);
    EXPECT_EQ(OpenedPier(), 2);
    seaport->UnlockDockDev(1);
    EXPECT_EQ(OpenedPier(), 2);
    // An index outside the list gives the nearest end: -1 the first pier, 9 the third.
    EXPECT_EQ(seaport->GetPier(-1), seaport->piers[0].get());
    EXPECT_EQ(seaport->GetPier(9), seaport->piers[2].get());
}

TEST(SeaportNames, IdentifiersParseAsUpgradesAndLocksOrRaiseWithTheirMessage) {
    // The identifier is put together from the name and three numbers: "Boat", 1, 2, 1 becomes
    // Boat_L1_D2_N1, which has to match an enumerator's name.
    EXPECT_EQ(SeaportBehavior::GetUpgradeByName("PierWorkers", 1, 2, 1), UpgradeType::PierWorkers_L1_D2_N1);
    EXPECT_EQ(SeaportBehavior::GetUpgradeByName("Boat", 1, 2, 1), UpgradeType::Boat_L1_D2_N1);
    EXPECT_EQ(SeaportBehavior::GetLockedByXPValueByName("Dock", 1, 3, 1), LockedByXPItem::Dock_L1_D3_N1);
    try {
        SeaportBehavior::GetUpgradeByName("Boat", 1, 4, 1);
        // Reached only when the call above did not throw. An exception of another type is not
        // caught below and fails the test as well.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no such Upgrade: 'Boat_L1_D4_N1'");
    }
    try {
        SeaportBehavior::GetLockedByXPValueByName("dock", 1, 1, 1);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The message repeats the name as it was passed in, lower case included, so a misspelt
        // identifier can be found from the text.
        EXPECT_STREQ(e.what(), "There is no such locked by xp item: 'dock_L1_D1_N1'");
    }
}

TEST(NearestPoint, TheFirstOfEqualDistancesWinsAndNoPointsGiveZero) {
    using V = Engine::Vector3;
    // Both points lie 2 units away, so the order of the list decides. A later point replaces the
    // current one only when it is strictly nearer.
    EXPECT_EQ(ClosestPoint({V{2, 0, 0}, V{-2, 0, 0}}, V{0}), (V{2, 0, 0}));
    EXPECT_EQ(ClosestPoint({V{5, 0, 0}, V{0, 0, 3}, V{0, 0, 1}}, V{0}), (V{0, 0, 1}));
    // An empty list gives the zero vector and not the position that was asked about.
    EXPECT_EQ(ClosestPoint({}, V{4, 4, 4}), V{0});
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
