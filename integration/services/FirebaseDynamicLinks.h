#pragma once
#include "engine/core/Behaviour.h"

namespace Orvane::Kelporia {

// The deep-link service's wrapper; switched off in this build.
class FirebaseDynamicLinks final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FirebaseDynamicLinks"; }
    void Init();
};

}  // namespace Orvane::Kelporia
