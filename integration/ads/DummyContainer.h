/*
 * Holds the banner edge used by the test adverts and registers it by name, so that the settings
 * can carry it.
 */
#pragma once
#include "engine/scene/TypeBuilder.h"
#include "integration/ads/BannerPosition.h"

namespace Orvane::Kelporia {

// Settings of the test adverts.
struct DummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;

    static void Reflect(Engine::TypeBuilder<DummyContainer>& t) {
        t.Field("bannerPosition", &DummyContainer::bannerPosition);
    }
};

}  // namespace Orvane::Kelporia
