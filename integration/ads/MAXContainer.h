#pragma once
#include <string>

#include "engine/core/Math.h"
#include "integration/ads/BannerPosition.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// Settings of an advert-mediation network, carried in the advertising settings and read by no
// handler of this build. Keys and unit identifiers are data only: nothing logs them.
struct MAXContainer {
    enum class BannerPlacementType { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };

    // The network's test units, the defaults of the unit fields. Their values belong to the
    // settings asset, which this build leaves empty: no handler reaches the network.
    static constexpr const char* ANDROID_BANNER_TEST_ID = "";
    static constexpr const char* IOS_BANNER_TEST_ID = "";
    static constexpr const char* ANDROID_INTERSTITIAL_TEST_ID = "";
    static constexpr const char* IOS_INTERSTITIAL_TEST_ID = "";
    static constexpr const char* ANDROID_REWARDED_VIDEO_TEST_ID = "";
    static constexpr const char* IOS_REWARDED_VIDEO_TEST_ID = "";

    std::string sdkKey;
    std::string adjustAppToken;
    std::string androidBannerID = ANDROID_BANNER_TEST_ID;
    std::string iOSBannerID = IOS_BANNER_TEST_ID;
    Engine::Color bannerBackgroundColor{0, 0, 0, 1};
    std::string androidInterstitialID = ANDROID_INTERSTITIAL_TEST_ID;
    std::string iOSInterstitialID = IOS_INTERSTITIAL_TEST_ID;
    std::string androidRewardedVideoID = ANDROID_REWARDED_VIDEO_TEST_ID;
    std::string iOSRewardedVideoID = IOS_REWARDED_VIDEO_TEST_ID;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    const std::string& SDKKey() const { return sdkKey; }
    const std::string& AdjustAppToken() const { return adjustAppToken; }
    const std::string& AndroidBannerID() const { return androidBannerID; }
    const std::string& IOSBannerID() const { return iOSBannerID; }
    const Engine::Color& BannerBackgroundColor() const { return bannerBackgroundColor; }
    const std::string& AndroidInterstitialID() const { return androidInterstitialID; }
    const std::string& IOSInterstitialID() const { return iOSInterstitialID; }
    const std::string& AndroidRewardedVideoID() const { return androidRewardedVideoID; }
    const std::string& IOSRewardedVideoID() const { return iOSRewardedVideoID; }
    BannerPlacementType BannerType() const { return bannerType; }
    BannerPosition BannerPositionValue() const { return bannerPosition; }

    static void Reflect(Engine::TypeBuilder<MAXContainer>& t);
};

}  // namespace Orvane::Kelporia
