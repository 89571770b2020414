/*
 * Adds the messaging wrapper to the initialiser's own object and calls its Init at once, which
 * only logs; like the module without fields that it is, it reflects just its base.
 */
#include "integration/services/FirebaseMessagesInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "integration/services/FirebaseMessages.h"

namespace Orvane::Kelporia {

void FirebaseMessagesInitModule::Reflect(Engine::TypeBuilder<FirebaseMessagesInitModule>& t) { t.Base<InitModule>(); }

void FirebaseMessagesInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.gameObject().AddComponent<FirebaseMessages>()->Init();
}

}  // namespace Orvane::Kelporia
