#pragma once
#include <string>

#include "engine/scene/DataAsset.h"
#include "integration/ads/AdMobData.h"
#include "integration/ads/AdvertisingModules.h"
#include "integration/ads/DummyContainer.h"
#include "integration/ads/IronSourceContainer.h"
#include "integration/ads/MAXContainer.h"
#include "integration/ads/ReservedNetworkContainer.h"

namespace Orvane::Kelporia {

// The advertising settings: which provider serves each advert kind, the interstitial timer
// and consent.
class AdsData final : public Engine::DataAsset {
public:
    AdvertisingModules bannerType = AdvertisingModules::Dummy;
    AdvertisingModules interstitialType = AdvertisingModules::Dummy;
    AdvertisingModules rewardedVideoType = AdvertisingModules::Dummy;
    // The networks' settings; no handler of this build reads the first four.
    AdMobData adMobContainer;
    ReservedNetworkContainer reservedNetworkContainer;  // network value 3
    IronSourceContainer ironSourceContainer;
    MAXContainer maxContainer;
    DummyContainer dummyContainer;
    bool testMode = false;
    bool systemLogs = false;              // writes the manager's and handlers' log lines
    float insterstitialFirstDelay = 40;   ///< seconds of game time before the first interstitial, >= 0
    float interstitialShowingDelay = 30;  ///< seconds of game time between interstitials, >= 0
    bool isGDPREnabled = false;           // consent is asked before providers start
    bool isIDFAEnabled = false;
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";
    std::string privacyLink = "https://example.com/privacy";
    std::string termsOfUseLink = "https://example.com/terms";

    bool IsDummyEnabled() const {
        return bannerType == AdvertisingModules::Dummy || interstitialType == AdvertisingModules::Dummy ||
               rewardedVideoType == AdvertisingModules::Dummy;
    }
    float InsterstitialFirstDelay() const { return insterstitialFirstDelay; }
    float InterstitialShowingDelay() const { return interstitialShowingDelay; }

    static void Reflect(Engine::TypeBuilder<AdsData>& t);
};

}  // namespace Orvane::Kelporia
