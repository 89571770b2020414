/*
 * Ties a named effect to its own object pool and starts instances of it through
 * ParticlesController.
 */
#include "framework/particles/Particle.h"

#include "framework/particles/ParticlesController.h"

namespace Orvane {

Particle::Particle(std::string name, ObjectTemplate prefab)
    : particleName(std::move(name)), particlePrefab(std::move(prefab)) {}

void Particle::Reflect(Engine::TypeBuilder<Particle>& t) {
    t.Field("particleName", &Particle::particleName).Field("particlePrefab", &Particle::particlePrefab);
}

void Particle::Initialise() {
    // A second call would replace the pool, so the flag keeps the first one.
    if (isInitialised) return;
    isInitialised = true;
    particlePool = std::make_shared<Pool>(PoolSettings(particlePrefab.name(), particlePrefab, 0, true));
}

std::shared_ptr<ParticleCase> Particle::Activate() {
    // The pool does not exist until Initialise has run.
    if (!isInitialised) return nullptr;
    return ParticlesController::ActivateParticle(*this);
}

}  // namespace Orvane
