#pragma once
#include <string>

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// Identifiers for the network that provider value 3 is kept for, carried in the advertising
// settings and read by no handler of this build. They are data only: nothing logs them.
struct ReservedNetworkContainer {
    std::string androidAppKey;
    std::string iOSAppKey;
    std::string androidBannerID;
    std::string iOSBannerID;
    std::string androidInterstitialID;
    std::string iOSInterstitialID;
    std::string androidRewardedVideoID;
    std::string iOSRewardedVideoID;

    static void Reflect(Engine::TypeBuilder<ReservedNetworkContainer>& t) {
        t.Field("androidAppKey", &ReservedNetworkContainer::androidAppKey)
            .Field("iOSAppKey", &ReservedNetworkContainer::iOSAppKey)
            .Field("androidBannerID", &ReservedNetworkContainer::androidBannerID)
            .Field("iOSBannerID", &ReservedNetworkContainer::iOSBannerID)
            .Field("androidInterstitialID", &ReservedNetworkContainer::androidInterstitialID)
            .Field("iOSInterstitialID", &ReservedNetworkContainer::iOSInterstitialID)
            .Field("androidRewardedVideoID", &ReservedNetworkContainer::androidRewardedVideoID)
            .Field("iOSRewardedVideoID", &ReservedNetworkContainer::iOSRewardedVideoID);
    }
};

}  // namespace Orvane::Kelporia
