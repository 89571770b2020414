#pragma once
#include <string>

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// The unit identifiers of an advertising network, per advert kind and platform. Data only:
// nothing logs them.
struct AdUnitIDs {
    std::string androidBannerID;
    std::string iOSBannerID;
    std::string androidInterstitialID;
    std::string iOSInterstitialID;
    std::string androidRewardedVideoID;
    std::string iOSRewardedVideoID;

    static void Reflect(Engine::TypeBuilder<AdUnitIDs>& t) {
        t.Field("androidBannerID", &AdUnitIDs::androidBannerID)
            .Field("iOSBannerID", &AdUnitIDs::iOSBannerID)
            .Field("androidInterstitialID", &AdUnitIDs::androidInterstitialID)
            .Field("iOSInterstitialID", &AdUnitIDs::iOSInterstitialID)
            .Field("androidRewardedVideoID", &AdUnitIDs::androidRewardedVideoID)
            .Field("iOSRewardedVideoID", &AdUnitIDs::iOSRewardedVideoID);
    }
};

}  // namespace Orvane::Kelporia
