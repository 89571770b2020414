/*
 * Keeps effects in a per-world map from name hash to Particle, and tracks each started
 * ParticleCase until its system dies. Scene entries are registered first, because both play calls
 * only look keys up and fail on a missing one. A started case joins the active list, and the
 * coroutine's sweep later disables and drops it. The separate counter changes together with that
 * list.
 */
#include "framework/particles/ParticlesController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "framework/save/LegacyStringHash.h"

namespace Orvane {

// A check runs every this many frames.
constexpr int kCheckFrames = 5;

void ParticlesController::Reflect(Engine::TypeBuilder<ParticlesController>& t) {
    t.Field("particles", &ParticlesController::particles);
}

ParticlesController::State& ParticlesController::state() {
    return Engine::World::current().service<State>();
}

void ParticlesController::Initialise() {
    // RegisterParticle takes its argument by value, so the scene list stays intact; a rejected
    // duplicate does not stop the entries after it.
    for (const Particle& p : particles) RegisterParticle(p);
    StartCoroutine(CheckRoutine());
}

int ParticlesController::GetHash(std::string_view particleName) { return LegacyStringHash::Compute(particleName); }

int ParticlesController::RegisterParticle(Particle particle) {
    State& s = state();
    // The key must be computed before the move below empties the name. Two different names with
    // equal hashes also count as duplicates.
    const int key = GetHash(particle.particleName);
    if (s.registerParticles.count(key)) {
        Engine::Debug::LogError("[Particle Controller]: Particle with name {} already register!", particle.particleName);
        return -1;
    }
    auto registered = std::make_shared<Particle>(std::move(particle));
    // Initialise runs on the stored object, the same one that ActivateParticle later receives by
    // reference.
    registered->Initialise();
    s.registerParticles.emplace(key, std::move(registered));
    return key;
}

int ParticlesController::RegisterParticle(std::string particleName, ObjectTemplate particlePrefab) {
    return RegisterParticle(Particle(std::move(particleName), std::move(particlePrefab)));
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(int particleHash) {
    State& s = state();
    auto it = s.registerParticles.find(particleHash);
    if (it == s.registerParticles.end()) {
        Engine::Debug::LogError("[Particles System]: Particle with hash {} is missing!", particleHash);
        return nullptr;
    }
    return ActivateParticle(*it->second);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(std::string_view particleName) {
    State& s = state();
    auto it = s.registerParticles.find(GetHash(particleName));
    if (it == s.registerParticles.end()) {
        Engine::Debug::LogError("[Particles System]: Particle with type {} is missing!", particleName);
        return nullptr;
    }
    return ActivateParticle(*it->second);
}

std::shared_ptr<ParticleCase> ParticlesController::ActivateParticle(Particle& particle) {
    auto c = std::make_shared<ParticleCase>(particle);
    if (!c->IsValid()) {
        // A template without a particle system would never be collected: give it back now.
        Engine::Debug::LogError("[Particles System]: Particle {} has no particle system on its root!", particle.particleName);
        c->OnDisable();
        return nullptr;
    }
    State& s = state();
    s.activeParticles.push_back(c);
    ++s.activeParticlesCount;
    return c;
}

const std::vector<std::shared_ptr<ParticleCase>>& ParticlesController::ActiveParticles() {
    return state().activeParticles;
}

int ParticlesController::ActiveParticlesCount() { return state().activeParticlesCount; }

void ParticlesController::CheckActiveParticles() {
    State& s = state();
    // From the end, so removing during the walk is safe (cases started meanwhile are appended).
    for (std::size_t i = s.activeParticles.size(); i-- > 0;) {
        if (i >= s.activeParticles.size()) continue;
        // This copy keeps the case alive after its list entry is erased.
        std::shared_ptr<ParticleCase> c = s.activeParticles[i];
        Engine::ParticleSystem* ps = c->ParticleSystem();
        // A stopped system may still be alive, in which case the entry stays for a later sweep.
        if (ps && c->IsForceDisabledRequired()) ps->Stop();
        if (!ps || !ps->IsAlive(true)) {
            c->OnDisable();
            // Searched afresh instead of erasing at i, since OnDisable may have changed the list
            // and shifted positions.
            auto it = std::find(s.activeParticles.begin(), s.activeParticles.end(), c);
            if (it != s.activeParticles.end()) {
                s.activeParticles.erase(it);
                --s.activeParticlesCount;
            }
        }
    }
}

Engine::Routine ParticlesController::CheckRoutine() {
    int frame = 0;
    while (true) {
        co_await Engine::WaitForNextFrame();
        // Frames 1 to 4 only count; the fifth resets the counter and sweeps.
        if (++frame < kCheckFrames) continue;
        frame = 0;
        CheckActiveParticles();
    }
}

}  // namespace Orvane
