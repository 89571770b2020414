/*
 * Logs that the service is disabled; Init leaves the initialised event unraised.
 */
#include "integration/services/FirebaseManager.h"

#include "engine/core/Debug.h"

namespace Orvane::Kelporia {

void FirebaseManager::Init() { Engine::Debug::Log("[Firebase]: Define \"MODULE_FIREBASE\" disabled."); }

}  // namespace Orvane::Kelporia
