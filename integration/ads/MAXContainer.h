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

    std::string sdkKey;
    std::string adjustAppToken;
    std::string androidBannerID;
    std::string iOSBannerID;
    Engine::Color bannerBackgroundColor{0, 0, 0, 1};
    std::string androidInterstitialID;
    std::string iOSInterstitialID;
    std::string androidRewardedVideoID;
    std::string iOSRewardedVideoID;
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
