/*
 * Runs one effect on a pooled object, from taking and starting it to stopping and deactivating it.
 * The setters do nothing once the case has ended; a caller polls IsForceDisabledRequired and then
 * calls OnDisable.
 */
#include "framework/particles/ParticleCase.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "framework/particles/Particle.h"

namespace Orvane {

ParticleCase::ParticleCase(Particle& particle) {
    const auto& pool = particle.ParticlePool();
    Engine::GameObject* instance = pool ? pool->GetPooledObject(true) : nullptr;
    // Without a pool or an object both handles stay empty, IsValid is false and the setters that
    // move the instance do nothing.
    if (!instance) return;
    instance_ = instance;
    instance->SetActive(true);
    particleSystem_ = instance->GetComponent<Engine::ParticleSystem>();
    if (Engine::ParticleSystem* ps = particleSystem_.get()) ps->Play();
}

ParticleCase& ParticleCase::SetPosition(const Engine::Vector3& position) {
    if (Engine::GameObject* go = Instance()) go->transform().SetPosition(position);
    return *this;
}

ParticleCase& ParticleCase::SetScale(const Engine::Vector3& scale) {
    if (Engine::GameObject* go = Instance()) go->transform().SetLocalScale(scale);
    return *this;
}

ParticleCase& ParticleCase::SetRotation(const Engine::Quaternion& rotation) {
    if (Engine::GameObject* go = Instance()) go->transform().SetLocalRotation(rotation);
    return *this;
}

ParticleCase& ParticleCase::SetTarget(Engine::Transform* followTarget, const Engine::Vector3& localPosition) {
    if (Engine::GameObject* go = Instance()) {
        go->transform().SetParent(followTarget, true);
        // Comes after SetParent because the position is relative to the new parent.
        go->transform().SetLocalPosition(localPosition);
    }
    return *this;
}

ParticleCase& ParticleCase::SetDuration(float duration) {
    // Stored as an absolute time: a duration of 2 set at 10 ends past 12, and a later call
    // replaces it.
    if (!ended_) disableTime = Engine::Time::time() + duration;
    return *this;
}

void ParticleCase::ForceDisable() {
    if (!ended_) forceDisable = true;
}

bool ParticleCase::IsForceDisabledRequired() const {
    if (ended_) return false;
    return forceDisable || (disableTime != -1 && Engine::Time::time() > disableTime);
}

void ParticleCase::OnDisable() {
    if (ended_) return;
    ended_ = true;
    // Reads the handle directly, since Instance() already returns null once ended_ is set.
    Engine::GameObject* go = instance_.get();
    if (!go) return;
    // Detached first so the pooled object does not remain a child of the followed target.
    go->transform().SetParent(nullptr, true);
    if (Engine::ParticleSystem* ps = particleSystem_.get()) ps->Stop();
    go->SetActive(false);
}

}  // namespace Orvane
