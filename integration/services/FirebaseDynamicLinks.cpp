/*
 * Stands in for deep-link start-up by logging that the module is disabled.
 */
#include "integration/services/FirebaseDynamicLinks.h"

#include "engine/core/Debug.h"

namespace Orvane::Kelporia {

void FirebaseDynamicLinks::Init() {
    Engine::Debug::Log("[Firebase]: Define \"MODULE_FIREBASE_DYNAMIC_LINKS\" or \"MODULE_FIREBASE\" disabled.");
}

}  // namespace Orvane::Kelporia
