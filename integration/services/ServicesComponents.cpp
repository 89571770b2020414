/*
 * Makes the start-up modules of the services known to the registry by text name, so that scene
 * data can hold them. The wrappers themselves are not registered here: each module adds its own in
 * code, by type, when CreateComponent runs. A new service therefore needs just its module in this
 * chain.
 */
#include "integration/services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "integration/services/AppsFlyerInitModule.h"
#include "integration/services/FacebookInitModule.h"
#include "integration/services/FirebaseDynamicLinksInitModule.h"
#include "integration/services/FirebaseInitModule.h"
#include "integration/services/FirebaseMessagesInitModule.h"
#include "integration/services/OneSignalInitModule.h"

namespace Orvane::Kelporia {

void RegisterServicesComponents(Engine::ComponentRegistry& registry) {
    registry.Register<AppsFlyerInitModule>("AppsFlyerInitModule")
        .Register<FacebookInitModule>("FacebookInitModule")
        .Register<FirebaseInitModule>("FirebaseInitModule")
        .Register<FirebaseDynamicLinksInitModule>("FirebaseDynamicLinksInitModule")
        .Register<FirebaseMessagesInitModule>("FirebaseMessagesInitModule")
        .Register<OneSignalInitModule>("OneSignalInitModule");
}

}  // namespace Orvane::Kelporia
