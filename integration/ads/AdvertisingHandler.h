#pragma once
#include <functional>
#include <memory>
#include <string>

#include "integration/ads/AdvertisingModules.h"

namespace Orvane::Kelporia {

class AdsData;

// One advertising provider, driven by the advertising manager. Handlers never touch game state
// from a provider's report: they post the work to the manager's main-thread queue.
class AdvertisingHandler {
public:
    using RewardedVideoCallback = std::function<void(bool hasReward)>;
    using InterstitialCallback = std::function<void(bool)>;

    explicit AdvertisingHandler(AdvertisingModules moduleType) : moduleType(moduleType) {}
    virtual ~AdvertisingHandler() = default;
    AdvertisingHandler(const AdvertisingHandler&) = delete;
    AdvertisingHandler& operator=(const AdvertisingHandler&) = delete;

    AdvertisingModules ModuleType() const { return moduleType; }
    // Set by the handler once its provider is ready (on the main thread).
    bool IsInitialized() const { return isInitialized; }

    // Stores the settings and starts the provider.
    virtual void Init(std::shared_ptr<AdsData> settings) = 0;
    virtual bool IsGDPRRequired() = 0;
    virtual void SetGDPR(bool state) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(InterstitialCallback callback) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(RewardedVideoCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual std::string GetBannerID() = 0;
    virtual std::string GetInterstitialID() = 0;
    virtual std::string GetRewardedVideoID() = 0;

protected:
    AdvertisingModules moduleType;
    std::shared_ptr<AdsData> adsSettings;
    bool isInitialized = false;
};

}  // namespace Orvane::Kelporia
