#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Orvane::Kelporia {

// The push-notification service's wrapper; this build does not reach the service.
class OneSignalManager final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "OneSignalManager"; }
    void Init(const std::string& /*appID*/) {}
};

}  // namespace Orvane::Kelporia
