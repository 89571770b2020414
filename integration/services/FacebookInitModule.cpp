/*
 * Carries an application identifier from scene data to the social wrapper, which it adds to the
 * initialiser's own object and initialises in the same step.
 */
#include "integration/services/FacebookInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "integration/services/FacebookManager.h"

namespace Orvane::Kelporia {

void FacebookInitModule::Reflect(Engine::TypeBuilder<FacebookInitModule>& t) {
    t.Base<InitModule>().Field("appID", &FacebookInitModule::appID);
}

void FacebookInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.gameObject().AddComponent<FacebookManager>()->Init(appID);
}

}  // namespace Orvane::Kelporia
