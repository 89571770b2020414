#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Kelporia {

// The attribution service's wrapper; this build does not reach the service.
class AppsFlyerManager final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "AppsFlyerManager"; }
    void Init(const std::string& /*devKey*/, const std::string& /*appleAppID*/, Engine::GameObject* /*parent*/) {}
};

}  // namespace Orvane::Kelporia
