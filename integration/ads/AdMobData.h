#pragma once
#include <string>

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// Identifiers for the AdMob network, carried in the advertising settings and read by no handler
// of this build. They are data only: nothing logs them.
struct AdMobData {
    std::string androidAppID;
    std::string iOSAppID;
    std::string androidBannerID;
    std::string iOSBannerID;
    std::string androidInterstitialID;
    std::string iOSInterstitialID;
    std::string androidRewardedVideoID;
    std::string iOSRewardedVideoID;

    static void Reflect(Engine::TypeBuilder<AdMobData>& t) {
        t.Field("androidAppID", &AdMobData::androidAppID)
            .Field("iOSAppID", &AdMobData::iOSAppID)
            .Field("androidBannerID", &AdMobData::androidBannerID)
            .Field("iOSBannerID", &AdMobData::iOSBannerID)
            .Field("androidInterstitialID", &AdMobData::androidInterstitialID)
            .Field("iOSInterstitialID", &AdMobData::iOSInterstitialID)
            .Field("androidRewardedVideoID", &AdMobData::androidRewardedVideoID)
            .Field("iOSRewardedVideoID", &AdMobData::iOSRewardedVideoID);
    }
};

}  // namespace Orvane::Kelporia
