/*
 * Hands the advert settings, the dummy canvas template and the load flag to the static advertising
 * manager during start-up, by passing it this whole module.
 */
#include "integration/ads/AdsManagerInitModule.h"

#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "integration/ads/AdsData.h"
#include "integration/ads/AdsManager.h"

namespace Orvane::Kelporia {

void AdsManagerInitModule::Reflect(Engine::TypeBuilder<AdsManagerInitModule>& t) {
    t.Base<InitModule>()
        .Field("settings", &AdsManagerInitModule::settings)
        .Field("dummyCanvasTemplate", &AdsManagerInitModule::dummyCanvasTemplate)
        .Field("loadAdOnStart", &AdsManagerInitModule::loadAdOnStart);
}

void AdsManagerInitModule::CreateComponent(Initialiser&) {
    // Passed as a function and not called here, so the initialiser decides when to run it.
    Initialiser::SetFirstAdsLoader(&AdsManager::TryToLoadFirstAds);
    AdsManager::Init(*this, loadAdOnStart);
}

}  // namespace Orvane::Kelporia
