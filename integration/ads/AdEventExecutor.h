#pragma once
#include "engine/core/Behaviour.h"

namespace Orvane::Kelporia {

// Runs the advertising manager's per-frame step and tells it of application pauses. The
// manager puts one on the initialiser's object, which survives scene changes.
class AdEventExecutor final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "AdEventExecutor"; }
    void Update() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Orvane::Kelporia
