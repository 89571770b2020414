#pragma once
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// Completes, with its callbacks, on the first tick at which the particle system is no longer
// alive. It never fails: a destroyed system counts as no longer alive.
class ParticleSystemWaitTweenCase final : public TweenCase {
public:
    explicit ParticleSystemWaitTweenCase(Engine::ParticleSystem& system) : particleSystem(&system) {
        parentObject_ = &system.gameObject();
    }
    bool Validate() override { return true; }
    void Invoke(float) override {
        Engine::ParticleSystem* system = particleSystem.get();
        if (!system || !system->IsAlive()) Complete();
    }
    void DefaultComplete() override {}

    Engine::Handle<Engine::ParticleSystem> particleSystem;
};

}  // namespace Orvane
