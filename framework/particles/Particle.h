#pragma once
#include <memory>
#include <string>

#include "engine/scene/TypeBuilder.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/Pool.h"

namespace Orvane {

class ParticleCase;

// One registered effect: a name to play it by, and a template whose root carries a particle
// system. Its instances come from a pool of their own.
class Particle {
public:
    Particle() = default;
    Particle(std::string particleName, ObjectTemplate particlePrefab);

    static void Reflect(Engine::TypeBuilder<Particle>& t);

    const std::string& ParticleName() const { return particleName; }
    const ObjectTemplate& ParticlePrefab() const { return particlePrefab; }
    const std::shared_ptr<Pool>& ParticlePool() const { return particlePool; }
    bool IsInitialised() const { return isInitialised; }

    // Once: a growing pool of the template, named after it, with no copies made up front.
    void Initialise();
    // A playing instance, or null before Initialise.
    std::shared_ptr<ParticleCase> Activate();

    std::string particleName;
    ObjectTemplate particlePrefab;

private:
    std::shared_ptr<Pool> particlePool;
    bool isInitialised = false;
};

}  // namespace Orvane
