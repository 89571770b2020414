/*
 * Checks how experience points become levels and what a level opens. GainXPPoints() adds to the
 * saved points, compares them with the thresholds of the fixture's table and raises at most one
 * level a call. A new level's item is then looked up among the registered badges: if one is found,
 * the camera flies to it and its lock opens, otherwise the sequence completes at once. The lock
 * look-ups read the same table. Level, points, events and badges are reached through static calls,
 * so the tests rely on the fixture to start the save and controller afresh.
 */
#include <gtest/gtest.h>

#include "framework/save/LegacyStringHash.h"
#include "integration/analytics/AnalyticsController.h"
#include "tests/progression/experience/ExperienceFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

TEST_F(ExperienceTest, AFreshSaveIsLevelOneWithNoPoints) {
    EXPECT_EQ(ExperienceController::CurrentLevel(), 1);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);
    EXPECT_FALSE(ExperienceController::IsMax());
    // At level 1 the next level's data is the second row, with its threshold of 10.
    EXPECT_EQ(controller->NextLevelData().experienceRequired, 10);
    // The controller registers its save object when it is set up, before any gain. It is found by
    // the hash of its name.
    bool stored = false;
    for (const auto& e : SaveController::globalSave()->saveObjectsList)
        stored |= e->Hash() == LegacyStringHash::Compute(std::string_view("Experience"));
    EXPECT_TRUE(stored);
}

// The comparison includes the threshold: 9 points stay at level 1 and 10 reach level 2. The gain
// event is raised once a call, so two calls count 2 whatever their size.
TEST_F(ExperienceTest, ReachingAThresholdExactlyRaisesTheLevel) {
    ExperienceController::GainXPPoints(9);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 1);
    EXPECT_EQ(levelIncreased, 0);
    ExperienceController::GainXPPoints(1);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 10);
    EXPECT_EQ(levelIncreased, 1);
    EXPECT_EQ(experienceGained, 2);
}

TEST_F(ExperienceTest, ALevelUpIsReportedToAnalytics) {
    // The event queue is static. It is emptied first so that the count starts at zero, and again
    // at the end so that nothing reaches the next test.
    AnalyticsController::Reset();
    ExperienceController::GainXPPoints(9);
    EXPECT_EQ(AnalyticsController::queuedEventsCount(), 0u);
    ExperienceController::GainXPPoints(1);
    EXPECT_GT(AnalyticsController::queuedEventsCount(), 0u);  // held until the service is ready
    AnalyticsController::Reset();
}

// 30 points pass both 10 and 25 but give one level. The points are kept in full, so the next gain,
// even of 1, finds 31 above 25 and raises the second.
TEST_F(ExperienceTest, AGainAcrossTwoThresholdsRaisesOneLevelAndTheNextGainAnother) {
    ExperienceController::GainXPPoints(30);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 30);
    ExperienceController::GainXPPoints(1);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 3);
    EXPECT_EQ(levelIncreased, 2);
}

TEST_F(ExperienceTest, AtTheLastLevelPointsGrowAndTheLevelStays) {
    ExperienceController::SetLevelDev(4);
    EXPECT_TRUE(ExperienceController::IsMax());
    // Setting a level by hand also sets the points to that level's threshold.
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 50);
    // SetLevelDev() raises the level event too, so the counter is cleared before the gain under
    // test.
    levelIncreased = 0;
    ExperienceController::GainXPPoints(100);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 4);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 150);
    EXPECT_EQ(levelIncreased, 0);
    // Compares addresses: the last row itself is returned, as there is no row after it.
    EXPECT_EQ(&controller->NextLevelData(), &database->experienceData[3]);  // the last row
}

TEST_F(ExperienceTest, LevelAndPointsSurviveARestart) {
    // 12 points lie past the threshold of 10 without matching it, so a level or point count
    // rebuilt from the table would show.
    ExperienceController::GainXPPoints(12);
    // The order matters: write the save, restart the save system, remove the old controller, then
    // make a new one that reads the stored values.
    ASSERT_TRUE(SaveController::ForceSave());
    SaveController::Reset();
    SaveController::Initialise(0, false);
    world->Destroy(&controller->gameObject());
    Step(0.05);
    StartExperience();
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 12);
}

// One item asked about at one level. The two look-ups have separate log flags because they do not
// treat LockedByXPItem::None alike.
struct LockCase {
    LockedByXPItem item;
    int level;  // current level
    bool unlocked;
    int required;
    bool unlockLogs;  // the lock look-up logs the item as missing
    bool levelLogs;   // the level look-up does
};

class LockLookups : public ExperienceTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockLookups, AnswerByTheTable) {
    const LockCase c = GetParam();
    const std::string missing = "Locked item is not found in dictionary: " + LockedByXPItemName(c.item);
    // Sets the level directly, without the points or the level-up sequence.
    ExperienceController::SetCurrentLevel(c.level);
    log.Clear();
    EXPECT_EQ(ExperienceController::IsItemUnlocked(c.item), c.unlocked);
    EXPECT_EQ(log.Contains(missing), c.unlockLogs);
    // Cleared between the look-ups so that a message found below belongs to the second one.
    log.Clear();
    EXPECT_EQ(ExperienceController::GetRequredLevel(c.item), c.required);
    EXPECT_EQ(log.Contains(missing), c.levelLogs);
}

// Listed items need the level of their row: row 2 gives 2, row 4 gives 4. An ignored item is open
// with level 0. An item missing from the table counts as unlocked but reports level 100, and both
// look-ups log it. None behaves the same, except that the lock look-up stays silent.
INSTANTIATE_TEST_SUITE_P(Items, LockLookups,
                         ::testing::Values(LockCase{LockedByXPItem::Dock_L1_D2_N1, 1, false, 2, false, false},
                                           LockCase{LockedByXPItem::Dock_L1_D2_N1, 2, true, 2, false, false},
                                           LockCase{LockedByXPItem::Dock_L1_D3_N1, 3, false, 4, false, false},
                                           LockCase{LockedByXPItem::Level2, 1, true, 0, false, false},  // ignored
                                           LockCase{LockedByXPItem::FoodPlaceTable_L1_D3_N2, 1, true, 100, true, true},
                                           LockCase{LockedByXPItem::None, 1, true, 100, false, true}));

TEST_F(ExperienceTest, AnItemListedTwiceIsLoggedAndTheFirstRowKeepsIt) {
    database->experienceData[2].lockedItem = LockedByXPItem::Dock_L1_D2_N1;
    // The look-up is built by Init(), so it has to run again after the table was changed. The
    // third row still gets its own level, though the item stays with level 2.
    database->Init();
    EXPECT_TRUE(log.Contains("Duplicate locked item found: Dock_L1_D2_N1"));
    EXPECT_EQ(ExperienceController::GetRequredLevel(LockedByXPItem::Dock_L1_D2_N1), 2);
    EXPECT_EQ(database->experienceData[2].Level(), 3);
}

// Numbers below the table give the first row and numbers beyond it the last, as references to the
// rows themselves.
TEST_F(ExperienceTest, RowsAreClampedToTheTable) {
    EXPECT_EQ(&database->Row(0), &database->experienceData[0]);
    EXPECT_EQ(&database->Row(-3), &database->experienceData[0]);
    EXPECT_EQ(&database->Row(9), &database->experienceData[3]);
}

TEST_F(ExperienceTest, ALevelUpFocusesTheBadgeOfItsItemAndOpensIt) {
    LockedByXPIndicator* badge = MakeBadge("Dock 2 lock");
    badge->transform().SetPosition({20, 0, 0});
    auto* dock = Create("Dock 2")->AddComponent<TestLockable>();
    badge->Init(dock, LockedByXPItem::Dock_L1_D2_N1);
    // The badge takes its number from the table row that lists the item.
    EXPECT_EQ(badge->levelNumberText->text(), "2");

    ExperienceController::GainXPPoints(10);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_TRUE(TutorialCamera::IsActive());
    // The badge stays registered while the camera is on its way and is gone once the sequence has
    // ended.
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D2_N1), badge);

    StepUntil([&] { return !TutorialCamera::IsActive(); }, 10, 0.05);
    // Comparing the whole vector also proves that the dock was told just once.
    EXPECT_EQ(dock->unlocked, std::vector<LockedByXPItem>{LockedByXPItem::Dock_L1_D2_N1});
    EXPECT_NEAR(TutorialCamera::Target()->position().x, 20.0f, 1e-3f);
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D2_N1), nullptr);
}

TEST_F(ExperienceTest, TheLevelUpPausesLastUntilTheCameraReachesTheBadge) {
    LockedByXPIndicator* badge = MakeBadge("Dock 2 lock");
    // 40 units from the player make a flight of 1 s. The checks at 0.5 s and 1.1 s therefore fall
    // before and after the arrival.
    badge->transform().SetPosition({0, 0, 40});
    auto* dock = Create("Dock 2")->AddComponent<TestLockable>();
    badge->Init(dock, LockedByXPItem::Dock_L1_D2_N1);
    ExperienceController::GainXPPoints(3);
    EXPECT_FALSE(FocusPauses());  // no threshold reached

    ExperienceController::GainXPPoints(7);
    EXPECT_TRUE(FocusPauses());
    StepSeconds(0.5, 0.05);
    EXPECT_TRUE(FocusPauses());  // flying to the badge
    StepSeconds(0.6, 0.05);
    EXPECT_FALSE(PlayerBehavior::IsPurchasePaused);  // arrived: the level-up sequence has ended
    // The camera's own sequence outlasts the level-up's: its return to the player is still to
    // come.
    EXPECT_TRUE(TutorialCamera::IsActive());
    StepUntil([&] { return !TutorialCamera::IsActive(); }, 10, 0.05);
    EXPECT_FALSE(FocusPauses());
    EXPECT_TRUE(JoystickShown());
}

TEST_F(ExperienceTest, ALevelWithoutABadgeCompletesWithoutTheCamera) {
    // Level 2 does have an item, but no badge was made for it here. Level 3, reached at 10 + 15 =
    // 25 points, has no item at all.
    ExperienceController::GainXPPoints(10);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_FALSE(TutorialCamera::IsActive());
    EXPECT_FALSE(FocusPauses());  // set and released within the sequence
    ExperienceController::GainXPPoints(15);  // level 3 unlocks nothing
    EXPECT_EQ(ExperienceController::CurrentLevel(), 3);
    EXPECT_FALSE(TutorialCamera::IsActive());
}

TEST_F(ExperienceTest, TheDeveloperLevelOpensTheBadgeOfThatLevelAtOnce) {
    LockedByXPIndicator* badge = MakeBadge("Dock 3 lock");
    auto* dock = Create("Dock 3")->AddComponent<TestLockable>();
    badge->Init(dock, LockedByXPItem::Dock_L1_D3_N1);
    ExperienceController::SetLevelDev(4);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 4);
    // A jump from level 1 to 4 raises one event, not three.
    EXPECT_EQ(levelIncreased, 1);
    EXPECT_FALSE(TutorialCamera::IsActive());
    // The badge is unregistered within the call, while the dock is given up to a second to be
    // told.
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D3_N1), nullptr);
    StepSeconds(1.0, 0.05);
    EXPECT_EQ(dock->unlocked.size(), 1u);
}

TEST_F(ExperienceTest, WithoutAControllerGainsAreDroppedAndLocksFallBack) {
    world->Destroy(&controller->gameObject());
    Step(0.05);
    ExperienceController::GainXPPoints(5);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 1);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);
    // At level 1 this item would be locked; with no controller to ask, the answer is unlocked.
    EXPECT_TRUE(ExperienceController::IsItemUnlocked(LockedByXPItem::Dock_L1_D2_N1));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
