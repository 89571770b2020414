/*
 * Carries two identifiers from scene data to the attribution wrapper. At start-up it adds the
 * wrapper to the initialiser's own object and calls Init straight away, passing that same object
 * as the parent.
 */
#include "integration/services/AppsFlyerInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "integration/services/AppsFlyerManager.h"

namespace Orvane::Kelporia {

void AppsFlyerInitModule::Reflect(Engine::TypeBuilder<AppsFlyerInitModule>& t) {
    t.Base<InitModule>()
        .Field("devKey", &AppsFlyerInitModule::devKey)
        .Field("appleAppID", &AppsFlyerInitModule::appleAppID);
}

void AppsFlyerInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.gameObject().AddComponent<AppsFlyerManager>()->Init(devKey, appleAppID, &initialiser.gameObject());
}

}  // namespace Orvane::Kelporia
