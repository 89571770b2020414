#pragma once
#include "engine/core/Behaviour.h"

namespace Orvane::Kelporia {

// The messaging service's wrapper; switched off in this build.
class FirebaseMessages final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FirebaseMessages"; }
    void Init();
    // For a start that waits on the analytics service: stops waiting, then initialises.
    void WaitForFirebaseInit();
};

}  // namespace Orvane::Kelporia
