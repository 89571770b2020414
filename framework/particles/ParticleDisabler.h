#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {

class TweenCase;

// Deactivates its object `delay` seconds of game time after each activation; reactivating
// restarts the countdown from the full delay.
class ParticleDisabler final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ParticleDisabler"; }
    static void Reflect(Engine::TypeBuilder<ParticleDisabler>& t);

    void OnEnable() override;
    void OnDestroy() override;

    float delay = 0;  // seconds; <= 0 deactivates at once

private:
    void KillDelay();
    std::shared_ptr<TweenCase> delayCase;
};

}  // namespace Orvane
