#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Orvane::Kelporia {

// The analytics service's wrapper. The service is switched off in this build: it is never
// initialised and its event is never raised.
class FirebaseManager final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FirebaseManager"; }
    void Init();

    static bool IsInitialised() { return false; }
    static inline Engine::Event<> OnFirebaseInitialised;
};

}  // namespace Orvane::Kelporia
