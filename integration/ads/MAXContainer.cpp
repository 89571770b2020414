/*
 * Registers the network settings' fields with the type builder, pairing each name with its member.
 */
#include "integration/ads/MAXContainer.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void MAXContainer::Reflect(Engine::TypeBuilder<MAXContainer>& t) {
    // The string is the registered name and is separate from the member: renaming the member alone
    // leaves it unchanged. A field added to the struct needs its own entry here to be registered.
    t.Field("sdkKey", &MAXContainer::sdkKey)
        .Field("adjustAppToken", &MAXContainer::adjustAppToken)
        .Field("androidBannerID", &MAXContainer::androidBannerID)
        .Field("iOSBannerID", &MAXContainer::iOSBannerID)
        .Field("bannerBackgroundColor", &MAXContainer::bannerBackgroundColor)
        .Field("androidInterstitialID", &MAXContainer::androidInterstitialID)
        .Field("iOSInterstitialID", &MAXContainer::iOSInterstitialID)
        .Field("androidRewardedVideoID", &MAXContainer::androidRewardedVideoID)
        .Field("iOSRewardedVideoID", &MAXContainer::iOSRewardedVideoID)
        .Field("bannerType", &MAXContainer::bannerType)
        .Field("bannerPosition", &MAXContainer::bannerPosition);
}

}  // namespace Orvane::Kelporia
