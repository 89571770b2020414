#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the advertising classes for data: AdsData, the ads init module, the test-advert
// canvas, the consent panel, and the provider and banner enums.
void RegisterAdsComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
