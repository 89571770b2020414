#pragma once
#include <string>

#include "engine/scene/TypeBuilder.h"
#include "integration/ads/BannerPosition.h"

namespace Orvane::Kelporia {

// App keys and the banner placement for IronSource, carried in the advertising settings and
// read by no handler of this build. They are data only: nothing logs them.
struct IronSourceContainer {
    std::string androidAppKey;
    std::string iOSAppKey;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    static void Reflect(Engine::TypeBuilder<IronSourceContainer>& t) {
        t.Field("androidAppKey", &IronSourceContainer::androidAppKey)
            .Field("iOSAppKey", &IronSourceContainer::iOSAppKey)
            .Field("bannerPosition", &IronSourceContainer::bannerPosition);
    }
};

}  // namespace Orvane::Kelporia
