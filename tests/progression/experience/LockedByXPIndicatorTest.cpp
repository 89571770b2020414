/*
 * Drives a lock badge through its life against the real engine clock: it appears, is unlocked,
 * dissolves, and tells the object it was locking. The fixture's constructor ties one badge to one
 * lockable for Dock_L1_D2_N1, and Init is also what puts the badge in the static list that the
 * lookups read. Unlocking takes the badge off that list immediately, but the object hears of it
 * only after the dissolve, so the tests check the list at once and step time before they check the
 * object. Destroying either side in mid-course is covered too, as are the camera's flight to a
 * badge and the test button's log.
 */
#include <gtest/gtest.h>

#include "tests/progression/experience/ExperienceFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Twenty steps to the second, so a time measured by stepping can be up to 0.05 s late.
constexpr double kDt = 0.05;

class BadgeTest : public ExperienceTest {
protected:
    BadgeTest() {
        badge = MakeBadge("Lock");
        lockable = Create("Locked")->AddComponent<TestLockable>();
        badge->Init(lockable, LockedByXPItem::Dock_L1_D2_N1);
    }
    float BackgroundAlpha() const { return badge->backgroundImage->alpha(); }
    float BackgroundScale() const { return badge->backgroundImage->transform().localScale().x; }
    float ContentAlpha() const { return badge->contentCanvasGroup->alpha(); }

    // Tests that destroy one of these objects do not use its pointer after the next step, because
    // the object is gone by then.
    LockedByXPIndicator* badge = nullptr;
    TestLockable* lockable = nullptr;
};

TEST_F(BadgeTest, ShowFadesAndShrinksInOverPointFourSeconds) {
    // Switched off first, so the activeSelf check proves that Show itself turns the object on.
    badge->gameObject().SetActive(false);
    badge->Show();
    EXPECT_TRUE(badge->gameObject().activeSelf());
    EXPECT_EQ(BackgroundAlpha(), 0.0f);
    EXPECT_EQ(BackgroundScale(), 1.8f);
    EXPECT_EQ(ContentAlpha(), 0.0f);
    // Half of the 0.4 s fade, where both alphas are under way and their curves can be told apart.
    StepSeconds(0.2, kDt);
    EXPECT_GT(BackgroundAlpha(), 0.0f);
    EXPECT_LT(BackgroundAlpha(), 1.0f);
    EXPECT_LT(ContentAlpha(), BackgroundAlpha());  // the cubic curve starts slower
    // Brings the total to 0.45 s, one step past the end, so the final values can be compared
    // exactly.
    StepSeconds(0.25, kDt);
    EXPECT_EQ(BackgroundAlpha(), 1.0f);
    EXPECT_EQ(BackgroundScale(), 1.0f);
    EXPECT_EQ(ContentAlpha(), 1.0f);
}

TEST_F(BadgeTest, UnlockLeavesTheListAtOnceDissolvesAfterADelayThenTellsTheObject) {
    badge->Show();
    StepSeconds(0.5, kDt);
    const float t0 = Engine::Time::time();
    badge->UnlockObject();
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D2_N1), nullptr);
    StepSeconds(0.25, kDt);
    EXPECT_EQ(BackgroundAlpha(), 1.0f);  // the delay
    StepSeconds(0.35, kDt);
    EXPECT_LT(BackgroundAlpha(), 1.0f);
    EXPECT_GT(BackgroundScale(), 1.0f);
    EXPECT_TRUE(lockable->unlocked.empty());
    // By now 1.1 s have passed since the unlock. The earlier checks fell at 0.25 s, still waiting,
    // and at 0.6 s, part way through the dissolve.
    StepSeconds(0.5, kDt);
    ASSERT_EQ(lockable->unlocked, std::vector<LockedByXPItem>{LockedByXPItem::Dock_L1_D2_N1});
    // The slack is one 0.05 s step plus a little for float rounding.
    EXPECT_NEAR(lockable->unlockedAt - t0, 0.9f, 0.051f);
    EXPECT_EQ(BackgroundAlpha(), 0.0f);
    EXPECT_EQ(BackgroundScale(), 1.4f);
    EXPECT_EQ(ContentAlpha(), 0.0f);
    EXPECT_TRUE(badge->gameObject().activeSelf());  // the unlocked object decides
}

// Two objects behind one lock (two tables) keep a badge each; a badge initialised again, as the
// seaport does with its one badge for successive piers, stays registered once under its new item.
TEST_F(BadgeTest, EveryBadgeIsRegisteredOnceAndABadgeReinitialisedStaysOnceUnderItsNewItem) {
    LockedByXPIndicator* second = MakeBadge("Second lock");
    auto* otherLockable = Create("Other locked")->AddComponent<TestLockable>();
    second->Init(otherLockable, LockedByXPItem::Dock_L1_D2_N1);
    // The same call twice on purpose: a badge added per call would make the list three long, not
    // two.
    second->Init(otherLockable, LockedByXPItem::Dock_L1_D2_N1);
    EXPECT_EQ(LockedByXPIndicator::ActiveIndicators().size(), 2u);
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D2_N1), badge) << "the first registered";
    EXPECT_EQ(LockedByXPIndicator::GetIndicators(LockedByXPItem::Dock_L1_D2_N1),
              (std::vector<LockedByXPIndicator*>{badge, second}));

    // Both objects behind the lock open.
    EXPECT_TRUE(LockedByXPIndicator::UnlockObjects(LockedByXPItem::Dock_L1_D2_N1));
    EXPECT_TRUE(LockedByXPIndicator::ActiveIndicators().empty());
    StepSeconds(1.0, kDt);
    // A list of exactly one item shows that the object was told once; for the second badge this
    // holds even after its double Init.
    EXPECT_EQ(lockable->unlocked, std::vector<LockedByXPItem>{LockedByXPItem::Dock_L1_D2_N1});
    EXPECT_EQ(otherLockable->unlocked, std::vector<LockedByXPItem>{LockedByXPItem::Dock_L1_D2_N1});
    EXPECT_FALSE(LockedByXPIndicator::UnlockObjects(LockedByXPItem::Dock_L1_D2_N1)) << "nothing left behind that lock";

    // The unlock took this badge off the list, so the first Init registers it afresh and the
    // second has to move it from one item to the other.
    badge->Init(lockable, LockedByXPItem::Dock_L1_D2_N1);
    badge->Init(lockable, LockedByXPItem::Dock_L1_D3_N1);
    EXPECT_EQ(LockedByXPIndicator::ActiveIndicators().size(), 1u);
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D3_N1), badge);
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D2_N1), nullptr);
    EXPECT_EQ(badge->levelNumberText->text(), "4");
}

// A badge whose object goes at the end of the frame (its table's chef bar replaced by an upgrade)
// while a new badge for the same item is placed in that frame: the new one is registered, found,
// and stays registered once the old one is gone.
TEST_F(BadgeTest, ABadgeBeingDestroyedTakesNoNewBadgesPlaceForTheSameItem) {
    world->Destroy(&badge->gameObject());
    LockedByXPIndicator* replacement = MakeBadge("Replacement lock");
    auto* newLockable = Create("New locked")->AddComponent<TestLockable>();
    replacement->Init(newLockable, LockedByXPItem::Dock_L1_D2_N1);
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D2_N1), replacement)
        << "the badge on its way out is not found";
    // Ends the frame, so the old badge is really destroyed. Its removal must take out only itself:
    // clearing by item would drop the replacement as well.
    Step(kDt);
    EXPECT_EQ(LockedByXPIndicator::ActiveIndicators(), std::vector<LockedByXPIndicator*>{replacement});
    // Unlocks by way of the level rather than by a direct call, which proves that reaching level 2
    // finds the replacement through the list.
    ExperienceController::SetLevelDev(2);
    StepSeconds(1.0, kDt);
    EXPECT_EQ(newLockable->unlocked, std::vector<LockedByXPItem>{LockedByXPItem::Dock_L1_D2_N1});
}

TEST_F(BadgeTest, ADestroyedBadgeLeavesTheList) {
    world->Destroy(&badge->gameObject());
    Step(kDt);
    EXPECT_TRUE(LockedByXPIndicator::ActiveIndicators().empty());
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D2_N1), nullptr);
    // A new badge for the item registers again.
    LockedByXPIndicator* again = MakeBadge("New lock");
    again->Init(lockable, LockedByXPItem::Dock_L1_D2_N1);
    EXPECT_EQ(LockedByXPIndicator::GetIndicator(LockedByXPItem::Dock_L1_D2_N1), again);
}

TEST_F(BadgeTest, ALockedObjectThatIsGoneIsNotTold) {
    // The order matters: the object goes while the badge is still dissolving, so when the dissolve
    // ends at about 0.9 s there is nobody left to tell.
    badge->UnlockObject();
    world->Destroy(&lockable->gameObject());
    StepSeconds(1.5, kDt);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BadgeTest, FocusCameraFliesToTheBadgeAndHoldsForItsFocusTime) {
    badge->transform().SetPosition({0, 0, 8});
    badge->focusTime = 1.0f;
    bool focused = false;
    badge->FocusCamera([&] { focused = true; });
    EXPECT_TRUE(TutorialCamera::IsActive());
    // The callback comes on arrival, within 0.45 s, and the one-second hold follows. The camera is
    // still there at 1.25 s and has handed back by 1.55 s.
    StepSeconds(0.45, kDt);
    EXPECT_TRUE(focused);
    StepSeconds(0.8, kDt);
    EXPECT_EQ(Shown(), CameraType::Tutorial);  // holding
    StepSeconds(0.3, kDt);
    EXPECT_EQ(Shown(), CameraType::Main);
}

TEST_F(BadgeTest, TheTestButtonLogsEveryRegisteredItem) {
    MakeBadge("Other")->Init(lockable, LockedByXPItem::Container_L1_D1_N2);
    // Drops whatever was logged during setup, so only the button's own output can satisfy the
    // checks.
    log.Clear();
    badge->TestButton();
    EXPECT_TRUE(log.Contains("Dock_L1_D2_N1"));
    EXPECT_TRUE(log.Contains("Container_L1_D1_N2"));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
