#pragma once
#include <atomic>

#include "engine/core/Event.h"
#include "integration/ads/AdvertisingHandler.h"

namespace Engine {
struct AdInfo;
}

namespace Orvane::Kelporia {

// The publisher's provider. It waits for the publisher's service to be ready, then listens to
// its banner and rewarded-video reports and loads a bottom banner. Reports may come on any
// thread; every one is handed to the advertising manager's main-thread queue.
class VantorHandler final : public AdvertisingHandler {
public:
    VantorHandler() : AdvertisingHandler(AdvertisingModules::Vantor) {}

    void Init(std::shared_ptr<AdsData> settings) override;
    bool IsGDPRRequired() override { return true; }
    void SetGDPR(bool) override {}
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override {}
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override;
    void RequestRewardedVideo() override {}
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    bool IsRewardedVideoLoaded() override;
    std::string GetBannerID() override { return {}; }
    std::string GetInterstitialID() override { return {}; }
    std::string GetRewardedVideoID() override { return {}; }

    // The service became ready (any thread): the rest of the set-up is queued for the main thread.
    void OnVantorInitialized();

private:
    void OnInitializedOnMainThread();
    void RequestBanner();
    // The service's reports; each runs on the service's thread and only queues its work.
    void OnBannerAdLoaded(const Engine::AdInfo& info);
    void OnAdLoadFailed(const Engine::AdInfo& info);
    void OnBannerAdClicked(const Engine::AdInfo& info);
    void OnRewardedVideoAdRewarded(const Engine::AdInfo& info);
    void OnRewardedVideoAdShowFailed(const Engine::AdInfo& info);
    void OnRewardedVideoClosed(const Engine::AdInfo& info);

    Engine::Event<>::Scoped readyConnection_;
    std::vector<Engine::Event<const Engine::AdInfo&>::Scoped> reportConnections_;
    bool reportsSubscribed_ = false;
};

}  // namespace Orvane::Kelporia
