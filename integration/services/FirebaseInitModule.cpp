/*
 * Adds the analytics wrapper to the initialiser's own object and calls its Init at once, which
 * only logs; reflection covers nothing beyond the base type.
 */
#include "integration/services/FirebaseInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "integration/services/FirebaseManager.h"

namespace Orvane::Kelporia {

void FirebaseInitModule::Reflect(Engine::TypeBuilder<FirebaseInitModule>& t) { t.Base<InitModule>(); }

void FirebaseInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.gameObject().AddComponent<FirebaseManager>()->Init();
}

}  // namespace Orvane::Kelporia
