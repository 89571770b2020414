#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/InterstitialSplitrun.h"
#include "integration/ads/Splitrun.h"
#include "tests/integration/IntegrationFixture.h"

using namespace Orvane::Kelporia;
using namespace Orvane::Kelporia::Testing;

namespace {

// The service is configured before the manager starts, and the constructor steps until the handler
// is ready, so every test begins with a provider that can show at the first expiry.
class InterstitialTimerTest : public IntegrationTest {
protected:
    InterstitialTimerTest() {
        Service(ReadyService());
        auto settings = AdsSettings();
        settings->insterstitialFirstDelay = 40;
        settings->interstitialShowingDelay = 30;
        // AdsSettings switches the manager's logs on. They are off here, and the paused test
        // counts exactly one line containing "Interstitial".
        settings->systemLogs = false;
        InitAds(settings);
        WaitForVantor();
    }
    double Now() { return Engine::Time::timeAsDouble(); }
    std::size_t Shown() { return Service().CallsNamed("ShowInterstitial").size(); }
    // Takes an absolute time, not a duration. Steps are 0.1 s long, so the checks stay 0.2 s or
    // more clear of an expiry.
    void StepTo(double time) { StepSeconds(time - Now(), 0.1); }
};

TEST_F(InterstitialTimerTest, TheFirstComesAfterTheFirstDelayThenOneEveryShowingDelay) {
    // Despite its name this value is the time the next interstitial is due. The first is due at
    // 40, the second at 40 + 30 = 70.
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), 40, 0.2);
    StepTo(39.8);
    EXPECT_EQ(Shown(), 0u);
    StepTo(40.3);
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(Service().CallsNamed("ShowInterstitial")[0].fields["placement"], "interstitial");
    StepTo(69.8);
    EXPECT_EQ(Shown(), 1u);
    StepTo(70.3);
    EXPECT_EQ(Shown(), 2u);
}

// While paused every expiry fails (the manager's own callback logs it) and only moves the
// timer on; unpausing with seconds gives that much grace.
TEST_F(InterstitialTimerTest, PausedExpiriesFailAndMoveTheTimerOn) {
    AdsManager::PauseInterstitial();
    StepTo(40.5);
    EXPECT_EQ(Shown(), 0u);
    EXPECT_EQ(log.Count("Interstitial"), 1);
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), 70.0, 0.2);  // 30 s after the failed expiry

    const double due = AdsManager::lastInterstitialTime();
    // Zero seconds of grace lifts the pause and leaves the due time exactly where the failed
    // expiry put it.
    AdsManager::UnpauseInterstitial(0);
    EXPECT_FALSE(AdsManager::isInterstitialPaused());
    EXPECT_EQ(AdsManager::lastInterstitialTime(), due);

    AdsManager::PauseInterstitial();
    AdsManager::UnpauseInterstitial(20);
    // Grace counts from now and replaces the old due time even when that brings it forward: at
    // about 40.5 s it gives 60.5 instead of 70.
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), Now() + 20, 1e-6);
    EXPECT_NEAR(AdsManager::lastInterstitialTimeWithoutDelay(), Now(), 1e-6);
    StepTo(Now() + 20.3);
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(InterstitialTimerTest, TimeSpentPausedDoesNotCount) {
    const double due = AdsManager::lastInterstitialTime();
    world->RaisePause(true);
    // The clock is moved directly, between the two pause notices, so the whole minute counts as
    // background time and the due time goes from 40 to 100.
    static_cast<Engine::TestClock&>(world->clock()).Advance(60);  // a minute in the background
    world->RaisePause(false);
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), due + 60, 1e-3);
}

// Each delay moves the due time in its own phase, the first delay before any display and the
// showing delay after one. Both rebase from the last reset and not from the moment of the call.
TEST_F(InterstitialTimerTest, OverridesRebaseTheTimerByWhetherOneWasShown) {
    const double reset = AdsManager::lastInterstitialTimeWithoutDelay();
    AdsManager::OverrideInterstitialFirstDelayTime(90);
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), reset + 90, 1e-6);
    AdsManager::OverrideInterstitialDelayTime(45);  // before a display: only stored
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), reset + 90, 1e-6);
    EXPECT_EQ(AdsManager::interstitialShowingDelay(), 45);

    // Raising the event by hand stands for a display, so no time passes and the new due time can
    // be compared closely.
    AdsManager::OnInterstitialDisplayedEvent.Invoke();
    EXPECT_TRUE(AdsManager::isFirstInterstitialShown());
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), Now() + 45, 1e-6);  // reset with the new delay
    const double displayed = AdsManager::lastInterstitialTimeWithoutDelay();
    AdsManager::OverrideInterstitialDelayTime(60);
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), displayed + 60, 1e-6);
    AdsManager::OverrideInterstitialFirstDelayTime(10);  // after a display: only stored
    EXPECT_NEAR(AdsManager::lastInterstitialTime(), displayed + 60, 1e-6);
    EXPECT_EQ(AdsManager::insterstitialFirstDelay(), 10);
}

TEST_F(InterstitialTimerTest, ExtraConditionsHoldBackTheInterstitial) {
    bool allow = false;
    AdsManager::ExtraInterstitialReadyConditions.Add([&] { return allow; });
    StepTo(40.5);
    EXPECT_EQ(Shown(), 0u);
    allow = true;
    // Allowing it does not show one at once. The refused expiry at 40 moved the due time to 70, so
    // one display is expected by 71.
    StepTo(71.0);
    EXPECT_EQ(Shown(), 1u);
}

// The remote delays of the A/B test, applied when the remote configuration is ready.
using InterstitialSplitrunTest = IntegrationTest;

TEST_F(InterstitialSplitrunTest, RemoteValuesOverrideTheDelaysAndZeroKeepsTheSettings) {
    struct Case {
        const char* label;
        std::vector<Engine::RemoteInteger> remote;
        float firstDelay;
        float showingDelay;
    };
    // Without remote values the delays become 120 and not the settings' 40 and 30. A remote 0 for
    // the first delay is what keeps the 40.
    const Case cases[] = {
        {"no remote values", {}, 120, 120},
        {"first 0, timer 45", {{"I_FIRST_IS", 0}, {"I_IS_TIMER", 45}}, 40, 45},
        {"both set", {{"I_FIRST_IS", 15}, {"I_IS_TIMER", 20}}, 15, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The manager, the service and the waiting list keep their state between cases, so each
        // case needs a new run.
        Restart();
        Engine::PublisherSettings s = ReadyService();
        // Ready only after a second, which leaves time to see the object waiting before the values
        // are applied.
        s.readyDelay = 1;
        s.remoteIntegers = c.remote;
        Service(s);
        auto settings = AdsSettings();
        settings->insterstitialFirstDelay = 40;
        settings->interstitialShowingDelay = 30;
        InitAds(settings);

        Splitrun::Initialise();
        Splitrun::InvokeOrSubscribe(std::make_shared<InterstitialSplitrun>());
        EXPECT_EQ(Splitrun::waitingCount(), 1u);
        EXPECT_EQ(AdsManager::insterstitialFirstDelay(), 40);  // not ready yet
        StepSeconds(1.1, 0.05);
        EXPECT_EQ(Splitrun::waitingCount(), 0u);
        EXPECT_EQ(AdsManager::insterstitialFirstDelay(), c.firstDelay);
        EXPECT_EQ(AdsManager::interstitialShowingDelay(), c.showingDelay);
        // The first delay still counts from the start of the run and not from the arrival of the
        // values about a second later, a difference the 0.1 tolerance would reveal.
        EXPECT_NEAR(AdsManager::lastInterstitialTime(), c.firstDelay, 0.1);  // nothing shown yet
        const auto asked = Service().CallsNamed("GetRemoteInt");
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].fields["name"], "I_FIRST_IS");
        EXPECT_EQ(asked[1].fields["name"], "I_IS_TIMER");

        // Once ready, a new object is applied at once.
        Splitrun::InvokeOrSubscribe(std::make_shared<InterstitialSplitrun>());
        EXPECT_EQ(Splitrun::waitingCount(), 0u);
    }
}

}  // namespace
