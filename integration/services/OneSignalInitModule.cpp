/*
 * Holds an application identifier for each mobile platform and, at start-up, adds the push wrapper
 * to the initialiser's own object. The wrapper is given what GetAppID returns, which is the
 * Android identifier.
 */
#include "integration/services/OneSignalInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "integration/services/OneSignalManager.h"

namespace Orvane::Kelporia {

void OneSignalInitModule::Reflect(Engine::TypeBuilder<OneSignalInitModule>& t) {
    t.Base<InitModule>()
        .Field("iOSAppID", &OneSignalInitModule::iOSAppID)
        .Field("androidAppID", &OneSignalInitModule::androidAppID);
}

void OneSignalInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.gameObject().AddComponent<OneSignalManager>()->Init(GetAppID());
}

}  // namespace Orvane::Kelporia
