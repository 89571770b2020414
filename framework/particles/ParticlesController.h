#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "framework/particles/Particle.h"
#include "framework/particles/ParticleCase.h"

namespace Engine {
class World;
}

namespace Orvane {

// Plays registered effects by name or by the name's hash, each from its own pool, and every
// fifth frame returns finished ones to their pools. The registry and the active list belong
// to the world, which in the game lives as long as the process.
class ParticlesController final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ParticlesController"; }
    static void Reflect(Engine::TypeBuilder<ParticlesController>& t);

    // Registers every entry of `particles` in order, then starts the collecting check.
    void Initialise();

    // The key of the registered effect, or -1 when its name is taken (the first one stays).
    static int RegisterParticle(Particle particle);
    static int RegisterParticle(std::string particleName, ObjectTemplate particlePrefab);
    // The key of an effect name: the same string hash as save keys.
    static int GetHash(std::string_view particleName);

    // A playing case, or null (logged) when nothing is registered under the hash or name.
    static std::shared_ptr<ParticleCase> PlayParticle(int particleHash);
    static std::shared_ptr<ParticleCase> PlayParticle(std::string_view particleName);
    static std::shared_ptr<ParticleCase> ActivateParticle(Particle& particle);

    // Cases in the order they started.
    static const std::vector<std::shared_ptr<ParticleCase>>& ActiveParticles();
    static int ActiveParticlesCount();

    // One pass of the collecting check: stop cases that are due, hand back the dead ones.
    static void CheckActiveParticles();

    std::vector<Particle> particles;  // the effects to register, from scene data

    // The registry of one world (created on first use).
    struct State {
        explicit State(Engine::World&) {}
        std::unordered_map<int, std::shared_ptr<Particle>> registerParticles;
        std::vector<std::shared_ptr<ParticleCase>> activeParticles;
        int activeParticlesCount = 0;
    };

private:
    static State& state();
    Engine::Routine CheckRoutine();
};

}  // namespace Orvane
