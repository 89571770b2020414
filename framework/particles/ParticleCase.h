#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace Orvane {

class Particle;

// One playing instance of a registered effect. Every setter returns the case so calls chain.
// Once the effect has been collected the case is spent: a handle kept after that does nothing,
// so it can never reach a newer effect that reuses the same pooled instance.
class ParticleCase {
public:
    // Takes an instance from the particle's pool, activates it and starts its system.
    explicit ParticleCase(Particle& particle);

    Engine::ParticleSystem* ParticleSystem() const { return ended_ ? nullptr : particleSystem_.get(); }
    Engine::GameObject* Instance() const { return ended_ ? nullptr : instance_.get(); }
    // The instance or its system could not be had (no template, no particle system).
    bool IsValid() const { return particleSystem_.get() != nullptr; }
    bool IsEnded() const { return ended_; }

    ParticleCase& SetPosition(const Engine::Vector3& position);   // world
    ParticleCase& SetScale(const Engine::Vector3& scale);         // local
    ParticleCase& SetRotation(const Engine::Quaternion& rotation);  // local
    // Follows the target as its child (world placement kept), then at `localPosition` under it.
    ParticleCase& SetTarget(Engine::Transform* followTarget, const Engine::Vector3& localPosition);
    // Stops the effect at the first check after `duration` seconds of game time.
    ParticleCase& SetDuration(float duration);
    // Stops the effect at the next check.
    void ForceDisable();

    bool IsForceDisabledRequired() const;
    // Detaches the instance, stops its system and deactivates it, which returns it to its pool.
    void OnDisable();

private:
    Engine::Handle<Engine::GameObject> instance_;
    Engine::Handle<Engine::ParticleSystem> particleSystem_;
    float disableTime = -1;  // game seconds; -1: no limit
    bool forceDisable = false;
    bool ended_ = false;
};

}  // namespace Orvane
