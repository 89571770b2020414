/*
 * Drives a coffee point from the pier that owns it and watches what reaches the crew. A test
 * starts the point, through the pier or directly, steps the simulated clock and then reads the
 * scale, the collider, the timer canvas and the crew's effect flag. The pier, its crew and the
 * point form one hierarchy, so time, scale and activity changes pass through real components
 * rather than mocks. The two counters record how often the point announces the start and the end
 * of its effect.
 */
#include <gtest/gtest.h>

#include "characters/workers/WorkersManager.h"
#include "port/level/PierBehavior.h"
#include "progression/offers/CoffeePointBehavior.h"
#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// A pier with a crew (no workers hired) and a coffee point of 10 s effects, shown 1 s after its
// start and then for good.
class CoffeePointTest : public OffersTest {
protected:
    CoffeePointTest() {
        auto* pierObject = Create("Pier");
        // The pier stays inactive until the crew, point, collider and timer are assigned, so
        // whatever runs on its activation finds the references set.
        pierObject->SetActive(false);
        pier = pierObject->AddComponent<PierBehavior>();
        crew = Create("Crew", &pierObject->transform())->AddComponent<WorkersManager>();
        auto* pointObject = Create("Coffee Point", &pierObject->transform());
        auto* box = pointObject->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        point = pointObject->AddComponent<CoffeePointBehavior>();
        point->colliderRef = box;
        point->canvasObject = Create("Timer", &pointObject->transform());
        timer = Create("Text", &point->canvasObject->transform())->AddComponent<Engine::Text>();
        point->timerText = timer;
        point->settings.effectDuration = 10.0f;
        // Both numbers of a pair are equal, so the delays have no spread and the tests can step by
        // fixed amounts.
        point->settings.initialCoffePointSpawnDelay = DuoFloat(1.0f, 1.0f);
        point->settings.delayAfterUsage = DuoFloat(2.0f, 2.0f);
        pier->workerManager = crew;
        pier->coffeePointBehavior = point;
        pierObject->SetActive(true);
        point->OnEffectStarted.Add([this] { ++started; });
        point->OnEffectCompleted.Add([this] { ++completed; });
    }

    // Reads the x axis alone; the tests take 0 as hidden and 1 as fully popped up.
    float Scale() const { return point->transform().localScale().x; }

    PierBehavior* pier = nullptr;
    WorkersManager* crew = nullptr;
    CoffeePointBehavior* point = nullptr;
    Engine::Text* timer = nullptr;
    int started = 0;
    int completed = 0;
};

TEST_F(CoffeePointTest, APierStartsItsPointOneFrameAfterOpeningOnlyOnceOffersAreAllowed) {
    EXPECT_FALSE(point->gameObject().activeSelf()) << "hidden until its pier starts it";
    // One second short of two minutes, which overrides the play time set by the base fixture.
    SaveController::UpdateTime(119.0f);
    pier->InitCoffePointInternal();
    StepFrames(3);
    EXPECT_FALSE(point->IsInited()) << "a pier opened in the first two minutes gets no point";

    SaveController::UpdateTime(LevelController::RV_GAME_TIME);
    pier->InitCoffePointInternal();
    // The call itself does not start the point yet; the start lands in the following frame, hence
    // the single step.
    EXPECT_FALSE(point->IsInited());
    Step();
    EXPECT_TRUE(point->IsInited());
    // A started point is active but still scaled to 0, with collider and canvas off, so it can be
    // neither seen nor used until it appears.
    EXPECT_TRUE(point->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(point->colliderRef->enabled());
    EXPECT_FALSE(point->canvasObject->activeSelf());
}

TEST_F(CoffeePointTest, WithTheConsoleSwitchOffThePointNeverStarts) {
    VantorConsoleController::enableRV = false;
    pier->InitCoffePointInternal();
    StepSeconds(5);
    EXPECT_FALSE(point->IsInited());
    EXPECT_FALSE(point->gameObject().activeSelf());
}

TEST_F(CoffeePointTest, APierWithoutWorkersKeepsThePointHidden) {
    pier->InitCoffePointInternal();
    // Thirty seconds are far beyond the 1 s spawn delay, so the scale of 0 comes from the missing
    // workers and not from waiting.
    StepSeconds(30);
    EXPECT_TRUE(point->IsInited());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(point->IsActive());
    EXPECT_FALSE(point->colliderRef->enabled());
}

TEST_F(CoffeePointTest, ThePointPopsUpUsableAndShrinksAwayUnusable) {
    point->Init(pier);
    // Drops the calls recorded during setup, so the count of one below belongs to this appearance.
    Engine::PublisherService::Of(*world).ClearCalls();
    point->PlayAppearAnimation();
    const auto suggested = Engine::PublisherService::Of(*world).CallsNamed("RewardedAdSuggested");
    ASSERT_EQ(suggested.size(), 1u);
    EXPECT_EQ(suggested[0].fields["placement"], "rewarded_coffee");
    // Samples the pop-up on its way: past half size after 0.3 s but not usable yet, and complete
    // after 0.6 s.
    StepSeconds(0.3);
    EXPECT_GT(Scale(), 0.5f);
    EXPECT_FALSE(point->IsActive()) << "usable only once it has popped up";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(point->IsActive());
    EXPECT_TRUE(point->colliderRef->enabled());

    point->PlayHideAnimation();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(point->IsActive());
    EXPECT_FALSE(point->colliderRef->enabled());
}

TEST_F(CoffeePointTest, TheCoffeeSpeedsTheCrewUpForItsDurationAndCountsDown) {
    pier->InitCoffePointInternal();
    Step();
    point->StartCoffeEffect();
    point->StartCoffeEffect();  // already running: nothing more
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(point->IsEffectActive());
    EXPECT_TRUE(crew->IsCoffeeEffectActive());
    EXPECT_TRUE(point->canvasObject->activeSelf());
    EXPECT_FALSE(point->colliderRef->enabled());

    // After 1.5 s of 10 s about 8.5 s are left, shown rounded down as 8s. The next steps reach 8.5
    // s, still active, and 10.3 s, just past the end.
    StepSeconds(1.5);
    EXPECT_EQ(timer->text(), "8s");
    StepSeconds(7.0);
    EXPECT_TRUE(crew->IsCoffeeEffectActive());
    StepSeconds(1.8);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(point->IsEffectActive());
    EXPECT_FALSE(crew->IsCoffeeEffectActive());
    EXPECT_EQ(timer->text(), "0s");
    EXPECT_TRUE(log.Contains("Speed up process started"));
    EXPECT_TRUE(log.Contains("Stop the effect"));
}

TEST_F(CoffeePointTest, TheEffectCountsUnscaledTime) {
    pier->InitCoffePointInternal();
    Step();
    point->StartCoffeEffect();
    // At scale 0 the scaled clock stands still, so the 10.5 s can run the effect out on unscaled
    // time alone. The scale goes back to 1 before the test ends because it is set through a static
    // call.
    Engine::Time::SetTimeScale(0.0f);
    StepSeconds(10.5);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(crew->IsCoffeeEffectActive()) << "pausing the game clock does not stop the effect";
}

// A point switched off in the middle of its effect cannot count it down any more.
TEST_F(CoffeePointTest, APointDeactivatedDuringItsEffectEndsTheCrewsSpeedUp) {
    pier->InitCoffePointInternal();
    Step();
    point->StartCoffeEffect();
    // About 8 s of the effect remain here, so the single completion is caused by the deactivation.
    StepSeconds(2);
    point->gameObject().SetActive(false);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(crew->IsCoffeeEffectActive());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
