/*
 * Adds the deep-link wrapper to the initialiser's own object and calls its Init at once, which
 * only logs. It has no fields of its own, so Reflect names just the base.
 */
#include "integration/services/FirebaseDynamicLinksInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "integration/services/FirebaseDynamicLinks.h"

namespace Orvane::Kelporia {

void FirebaseDynamicLinksInitModule::Reflect(Engine::TypeBuilder<FirebaseDynamicLinksInitModule>& t) {
    t.Base<InitModule>();
}

void FirebaseDynamicLinksInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.gameObject().AddComponent<FirebaseDynamicLinks>()->Init();
}

}  // namespace Orvane::Kelporia
