/*
 * Tells the component registry which advertising classes and enum values can be named in data. The
 * classes are registered under their own names, and the enums get tables that pair a text name
 * with each listed value. Registration only fills the registry that is passed in; no advertising
 * starts here.
 */
#include "integration/ads/AdsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "integration/ads/AdEventExecutor.h"
#include "integration/ads/AdsData.h"
#include "integration/ads/AdsDummyController.h"
#include "integration/ads/AdsManagerInitModule.h"
#include "integration/ads/GDPRPanel.h"

namespace Orvane::Kelporia {

void RegisterAdsComponents(Engine::ComponentRegistry& registry) {
    registry.Register<AdsData>("AdsData")
        .Register<AdsManagerInitModule>("AdsManagerInitModule")
        .Register<AdsDummyController>("AdsDummyController")
        .Register<GDPRPanel>("GDPRPanel")
        .Register<AdEventExecutor>("AdEventExecutor");
    // These names are separate strings, so renaming an enumerator leaves its text unchanged. A new
    // provider needs a row here before it has a name in this table.
    registry.Enum<AdvertisingModules>({{"Disable", AdvertisingModules::Disable},
                                       {"Dummy", AdvertisingModules::Dummy},
                                       {"AdMob", AdvertisingModules::AdMob},
                                       {"IronSource", AdvertisingModules::IronSource},
                                       {"MAX", AdvertisingModules::MAX},
                                       {"Vantor", AdvertisingModules::Vantor}});
    registry.Enum<BannerPosition>({{"Bottom", BannerPosition::Bottom}, {"Top", BannerPosition::Top}});
    registry.Enum<MAXContainer::BannerPlacementType>(
        {{"Banner", MAXContainer::BannerPlacementType::Banner},
         {"MediumRectangle", MAXContainer::BannerPlacementType::MediumRectangle},
         {"IABBanner", MAXContainer::BannerPlacementType::IABBanner},
         {"Leaderboard", MAXContainer::BannerPlacementType::Leaderboard},
         {"SmartBanner", MAXContainer::BannerPlacementType::SmartBanner}});
}

}  // namespace Orvane::Kelporia
