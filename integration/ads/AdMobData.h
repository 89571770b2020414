#pragma once
#include <string>

#include "engine/scene/TypeBuilder.h"
#include "integration/ads/AdUnitIDs.h"

namespace Orvane::Kelporia {

// Identifiers for the AdMob network, carried in the advertising settings and read by no handler
// of this build. They are data only: nothing logs them.
struct AdMobData : AdUnitIDs {
    std::string androidAppID;
    std::string iOSAppID;

    static void Reflect(Engine::TypeBuilder<AdMobData>& t) {
        t.Base<AdUnitIDs>().Field("androidAppID", &AdMobData::androidAppID).Field("iOSAppID", &AdMobData::iOSAppID);
    }
};

}  // namespace Orvane::Kelporia
