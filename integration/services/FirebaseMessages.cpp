/*
 * Logs that messaging is disabled, either directly or once the analytics event has called.
 */
#include "integration/services/FirebaseMessages.h"

#include "engine/core/Debug.h"
#include "integration/services/FirebaseManager.h"

namespace Orvane::Kelporia {

void FirebaseMessages::Init() {
    Engine::Debug::Log("[Firebase]: Define \"MODULE_FIREBASE_MESSAGES\" or \"MODULE_FIREBASE\" disabled.");
}

void FirebaseMessages::WaitForFirebaseInit() {
    // The handler takes itself off first, so a second raise of the event does not run Init again.
    FirebaseManager::OnFirebaseInitialised.Remove(this, &FirebaseMessages::WaitForFirebaseInit);
    Init();
}

}  // namespace Orvane::Kelporia
