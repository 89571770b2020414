/*
 * Binds the advertising settings to text keys, so that data can fill them through the type
 * builder. Each network container is bound as one nested field.
 */
#include "integration/ads/AdsData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// A key is a string beside a member pointer, so renaming a member does not rename its key. The
// spelling insterstitialFirstDelay is used in both places, and changing the key changes what data
// must say.
void AdsData::Reflect(Engine::TypeBuilder<AdsData>& t) {
    t.Field("bannerType", &AdsData::bannerType)
        .Field("interstitialType", &AdsData::interstitialType)
        .Field("rewardedVideoType", &AdsData::rewardedVideoType)
        .Field("adMobContainer", &AdsData::adMobContainer)
        .Field("reservedNetworkContainer", &AdsData::reservedNetworkContainer)
        .Field("ironSourceContainer", &AdsData::ironSourceContainer)
        .Field("maxContainer", &AdsData::maxContainer)
        .Field("dummyContainer", &AdsData::dummyContainer)
        .Field("testMode", &AdsData::testMode)
        .Field("systemLogs", &AdsData::systemLogs)
        .Field("insterstitialFirstDelay", &AdsData::insterstitialFirstDelay)
        .Field("interstitialShowingDelay", &AdsData::interstitialShowingDelay)
        .Field("isGDPREnabled", &AdsData::isGDPREnabled)
        .Field("isIDFAEnabled", &AdsData::isIDFAEnabled)
        .Field("trackingDescription", &AdsData::trackingDescription)
        .Field("privacyLink", &AdsData::privacyLink)
        .Field("termsOfUseLink", &AdsData::termsOfUseLink);
}

}  // namespace Orvane::Kelporia
