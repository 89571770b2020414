#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Orvane::Kelporia {

// The social service's wrapper; this build does not reach the service.
class FacebookManager final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FacebookManager"; }
    void Init(const std::string& /*appID*/) {}
};

}  // namespace Orvane::Kelporia
