/*
 * Declares the provider used for test adverts, driven through the same interface as the real
 * networks. It holds a handle to the canvas controller and one loaded flag for each full-screen
 * advert kind.
 */
#pragma once
#include "engine/core/Handle.h"
#include "integration/ads/AdvertisingHandler.h"

namespace Orvane::Kelporia {

class AdsDummyController;

// The test provider: shows test adverts on the canvas of an AdsDummyController. Without that
// canvas it has nothing to show and reports nothing loaded.
class DummyHandler final : public AdvertisingHandler {
public:
    DummyHandler() : AdvertisingHandler(AdvertisingModules::Dummy) {}

    // Until this is called with a controller, show and hide calls reach no canvas and both loaded
    // checks answer false.
    void SetDummyController(AdsDummyController* controller);
    AdsDummyController* dummyController() const { return dummyController_.get(); }

    void Init(std::shared_ptr<AdsData> settings) override;
    // No consent is needed, which is why SetGDPR below does nothing.
    bool IsGDPRRequired() override { return false; }
    void SetGDPR(bool) override {}
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override;
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    bool IsRewardedVideoLoaded() override;
    std::string GetBannerID() override { return "dummyBanner"; }
    std::string GetInterstitialID() override { return "dummyInterstitial"; }
    std::string GetRewardedVideoID() override { return "dummyRewardedVideo"; }

private:
    // Can be null, so the handler tests it at each use.
    Engine::Handle<AdsDummyController> dummyController_;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
};

}  // namespace Orvane::Kelporia
