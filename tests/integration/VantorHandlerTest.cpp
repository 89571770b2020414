#include "engine/publisher/PublisherService.h"
#include "integration/ads/AdsManager.h"
#include "tests/integration/IntegrationFixture.h"

using namespace Orvane::Kelporia;
using namespace Orvane::Kelporia::Testing;

namespace {

using VantorHandlerTest = IntegrationTest;

// The banner's reports reach the game on the main thread with their log lines; a loaded banner
// is shown, a failed one brings its service text, a click is passed on.
TEST_F(VantorHandlerTest, BannerReportsRaiseTheManagersEventsOnTheMainThread) {
    Service(ReadyService(Engine::RewardedOutcome::Granted, /*fill=*/false));
    int loaded = 0, failed = 0, clicked = 0;
    AdsManager::OnBannerAdLoadedEvent.Add([&] { ++loaded; });
    AdsManager::OnBannerAdLoadFailedEvent.Add([&] { ++failed; });
    AdsManager::OnBannerAdClickedEvent.Add([&] { ++clicked; });
    InitAds(AdsSettings());
    WaitForVantor();
    StepFrames(2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(log.Contains(
        "[AdsManager]: HandleFailedToReceiveAd event received with message: adUnit=banner placement= message=no fill"));
    EXPECT_FALSE(Service().bannerShown());

    // The next load fills: the banner shows by itself, and a tap on it is reported.
    Engine::PublisherSettings filled = ReadyService();
    Service().Configure(filled);
    Service().LoadBanner(Engine::PublisherBannerPosition::Bottom);
    StepFrames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Contains("[AdsManager]: HandleAdLoaded event received"));
    EXPECT_TRUE(Service().bannerShown());
    Service().ClickBanner();
    StepFrames(2);
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(log.Contains("[AdsManager]: OnBannerAdClickedEvent event received"));
    const auto loads = Service().CallsNamed("LoadBanner");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads[0].fields["position"], "Bottom");
}

// Asked while its ready step is still queued (the service offers adverts already), the handler
// answers false itself, so nothing waits, and asks the service for nothing.
TEST_F(VantorHandlerTest, BeforeItsReadyStepTheHandlerAnswersFalseAtOnce) {
    Service(ReadyService());
    StepFrames(2);  // the service is ready before the manager starts
    InitAds(AdsSettings());
    AdvertisingHandler* handler = AdsManager::GetHandler(AdvertisingModules::Vantor);
    ASSERT_NE(handler, nullptr);
    ASSERT_FALSE(handler->IsInitialized());

    std::vector<bool> interstitial;
    handler->ShowInterstitial([&](bool shown) { interstitial.push_back(shown); });
    EXPECT_EQ(interstitial, std::vector<bool>{false});
    handler->ShowInterstitial(nullptr);  // without a callback there is nothing to answer

    std::vector<bool> rewarded;
    AdsManager::RewardedVideoName = "rewarded_chest";
    AdsManager::ShowRewardBasedVideo([&](bool r) { rewarded.push_back(r); }, true);
    Step();
    EXPECT_EQ(rewarded, std::vector<bool>{false});
    EXPECT_FALSE(log.Contains("Network error. Please try again later"));  // the handler's answer, not the check's
    EXPECT_FALSE(AdsManager::waitingForRewardVideoCallback());
    EXPECT_TRUE(Service().CallsNamed("ShowRewardedVideo").empty());
    EXPECT_TRUE(Service().CallsNamed("ShowInterstitial").empty());
    EXPECT_TRUE(handler->IsInitialized());  // the queued ready step ran in the same frame
}

}  // namespace
