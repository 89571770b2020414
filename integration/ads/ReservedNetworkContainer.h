#pragma once
#include <string>

#include "engine/scene/TypeBuilder.h"
#include "integration/ads/AdUnitIDs.h"

namespace Orvane::Kelporia {

// Identifiers for the network that provider value 3 is kept for, carried in the advertising
// settings and read by no handler of this build. They are data only: nothing logs them.
struct ReservedNetworkContainer : AdUnitIDs {
    std::string androidAppKey;
    std::string iOSAppKey;

    static void Reflect(Engine::TypeBuilder<ReservedNetworkContainer>& t) {
        t.Base<AdUnitIDs>()
            .Field("androidAppKey", &ReservedNetworkContainer::androidAppKey)
            .Field("iOSAppKey", &ReservedNetworkContainer::iOSAppKey);
    }
};

}  // namespace Orvane::Kelporia
