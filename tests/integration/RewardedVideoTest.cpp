#include <thread>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "integration/ads/AdsDummyController.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/DummyHandler.h"
#include "tests/integration/IntegrationFixture.h"

using namespace Orvane::Kelporia;
using namespace Orvane::Kelporia::Testing;
using Engine::RewardedOutcome;

namespace {

class RewardedVideoTest : public IntegrationTest {
protected:
    // Asks for a video; the results land in `results`, with the frame they came in.
    void Show(bool showErrorMessage = true) {
        // The name is set before the request because it becomes the placement the service is asked
        // for.
        AdsManager::RewardedVideoName = "rewarded_chest";
        AdsManager::ShowRewardBasedVideo(
            [this](bool reward) {
                results.push_back(reward);
                resultFrames.push_back(Engine::Time::frameCount());
                // Once a result arrives on another thread this stays false, so a single check at
                // the end covers all results.
                onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            },
            showErrorMessage);
    }
    // The outcome and fill have to be configured before the manager starts, and a request made
    // before the handler is ready would be answered false.
    void StartVantor(RewardedOutcome outcome, bool fill = true) {
        Service(ReadyService(outcome, fill));
        InitAds(AdsSettings());
        WaitForVantor();
    }

    std::vector<bool> results;
    std::vector<std::int64_t> resultFrames;
    bool onMainThread = true;
    // Taken while the fixture is constructed, which happens on the thread that runs the test body.
    const std::thread::id mainThread = std::this_thread::get_id();
};

// The line the manager's own check logs when it has no video to offer and the caller wanted a
// message.
constexpr const char* kErrorLine = "[Floating Message]: Network error. Please try again later";

TEST_F(RewardedVideoTest, AGrantedVideoGivesTrueOnceOnTheMainThreadOnALaterFrame) {
    StartVantor(RewardedOutcome::Granted);
    const auto asked = Engine::Time::frameCount();
    Show();
    EXPECT_TRUE(AdsManager::waitingForRewardVideoCallback());
    EXPECT_TRUE(results.empty());
    StepFrames(5);
    EXPECT_EQ(results, std::vector<bool>{true});  // "rewarded" then "closed": granted once
    // The request and its answer never share a frame here, so the caller has returned before its
    // callback runs.
    EXPECT_GT(resultFrames[0], asked);
    EXPECT_TRUE(onMainThread);
    EXPECT_FALSE(AdsManager::waitingForRewardVideoCallback());
    const auto shown = Service().CallsNamed("ShowRewardedVideo");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].fields["placement"], "rewarded_chest");
}

TEST_F(RewardedVideoTest, AFailedVideoGivesFalseAndTheNetworkErrorMessage) {
    StartVantor(RewardedOutcome::Failed);
    Show();
    StepFrames(3);
    EXPECT_EQ(results, std::vector<bool>{false});
    // The service offered the video, so the failure is its report, not the manager's check.
    EXPECT_TRUE(log.Contains("[AdsManager]: OnRewardedVideoAdShowFailed event received with message: "));
    // The message was asked for, yet a failure reported by the service does not bring it.
    EXPECT_FALSE(log.Contains(kErrorLine));

    // Without fill the manager's own check fails and shows the message.
    Service().Configure(ReadyService(RewardedOutcome::Granted, false));
    Show();
    // The message appears during the request itself, while the answer false waits for the next
    // frame.
    EXPECT_TRUE(log.Contains(kErrorLine));
    Step();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    // Still the one call from the first half: the check stopped the second request before it
    // reached the service.
    EXPECT_TRUE(Service().CallsNamed("ShowRewardedVideo").size() == 1u);
}

// Closing early is neither a reward nor a failure, so the callback is not even given false. The
// pending state must still end, or the second request would be ignored.
TEST_F(RewardedVideoTest, AClosedVideoCallsNothingAndFreesTheManager) {
    StartVantor(RewardedOutcome::Closed);
    Show();
    StepFrames(3);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(AdsManager::waitingForRewardVideoCallback());
    Service().Configure(ReadyService(RewardedOutcome::Granted));
    Show();
    StepFrames(3);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RewardedVideoTest, ARequestWhileOneIsPendingIsIgnored) {
    StartVantor(RewardedOutcome::Granted);
    Show();
    bool secondCalled = false;
    AdsManager::ShowRewardBasedVideo([&](bool) { secondCalled = true; }, true);
    StepFrames(5);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The second caller gets no answer, not even false, and the pending request keeps its own
    // callback.
    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(Service().CallsNamed("ShowRewardedVideo").size(), 1u);
}

// The reports in the other order: the close frees the manager, the late reward is dropped.
TEST_F(RewardedVideoTest, ARewardReportedAfterTheCloseIsDropped) {
    StartVantor(RewardedOutcome::Granted);
    // With the outcome changed to Closed the service reports the close by itself, which leaves the
    // test to send the reward afterwards.
    Service().Configure(ReadyService(RewardedOutcome::Closed));
    Show();
    StepFrames(2);
    Engine::AdInfo info{"rewarded", "rewarded_chest", ""};
    // The report comes from a foreign thread, and the join makes sure it has been made before the
    // frames that would deliver it.
    std::thread([&] { Service().rewardedVideoRewarded.Invoke(info); }).join();
    StepFrames(2);
    EXPECT_TRUE(results.empty());
}

TEST_F(RewardedVideoTest, AForcedRewardNeedsNoProvider) {
    InitAds(AdsSettings(AdvertisingModules::Disable));
    // The flag replaces the provider but not the queue: the reward is still delivered on the next
    // frame and the service is not asked.
    AdsManager::ForceReward = true;
    Show();
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Service().CallsNamed("ShowRewardedVideo").empty());
}

// A provider chosen in the settings that this build has no handler for answers false.
TEST_F(RewardedVideoTest, AProviderWithoutAHandlerAnswersFalse) {
    InitAds(AdsSettings(AdvertisingModules::AdMob));
    EXPECT_TRUE(log.Contains("[AdsManager]: Rewarded Video type (AdMob) is selected, but isn't active!"));
    Show();
    Step();
    EXPECT_EQ(results, std::vector<bool>{false});
    // Unlike a failure reported by the service, a provider without a handler fails the manager's
    // own check and so shows the message.
    EXPECT_TRUE(log.Contains(kErrorLine));
}

// The test provider without its canvas has nothing to show: it answers false at once
// instead of leaving the request pending for ever.
TEST_F(RewardedVideoTest, TheTestProviderWithoutItsCanvasAnswersFalse) {
    InitAds(AdsSettings(AdvertisingModules::Dummy));
    EXPECT_TRUE(log.Contains("[AdsManager]: Dummy controller can't be null!"));
    // Requesting a load without the canvas must do no harm and must leave nothing loaded.
    AdsManager::RequestRewardBasedVideo();
    EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
    Show();
    Step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(AdsManager::waitingForRewardVideoCallback());
}

TEST_F(RewardedVideoTest, TheTestProviderGrantsFromItsButtons) {
    // The last argument names the canvas template from which the test provider gets its
    // controller.
    InitAds(AdsSettings(AdvertisingModules::Dummy), false, "AdsDummyCanvas");
    AdsManager::RequestRewardBasedVideo();
    ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    // The cast is unchecked and holds only because the handler registered for Dummy is a
    // DummyHandler.
    auto* dummy = static_cast<DummyHandler*>(AdsManager::GetHandler(AdvertisingModules::Dummy));
    ASSERT_TRUE(dummy->dummyController());
    Show();
    Engine::GameObject* video = Find("Rewarded Video");
    EXPECT_TRUE(video->activeSelf());
    dummy->dummyController()->GetRewardButton();
    // The button hides the video at once, but the reward goes through the queue like any other
    // answer.
    EXPECT_FALSE(video->activeSelf());
    Step();
    EXPECT_EQ(results, std::vector<bool>{true});
}

// Without settings every provider counts as switched off, and the answer still arrives.
TEST_F(RewardedVideoTest, WithoutSettingsTheAnswerFalseIsStillDelivered) {
    InitAds(nullptr);
    EXPECT_TRUE(log.Contains("[AdsManager]: Settings don't exist!"));
    // With false passed, the failed check answers without showing its message, as the missing line
    // below confirms.
    Show(false);
    Step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(log.Contains(kErrorLine));
    EXPECT_FALSE(AdsManager::IsInterstitialLoaded());
    EXPECT_FALSE(AdsManager::LoadFirstAds());
}

}  // namespace
