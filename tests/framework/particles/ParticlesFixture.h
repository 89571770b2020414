/*
 * Shared base for the particle and trigger tests: it registers the component types, creates the
 * tween host and adds three effect templates, then offers a helper that builds a ready controller.
 */
#pragma once
#include <string>

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/particles/FrameworkParticlesComponents.h"
#include "framework/particles/ParticlesController.h"
#include "framework/tween/Tween.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Testing {

// A world with the tween host, the data classes registered and an effect template "Spark":
// a looping system whose particles live 0.3 s.
class ParticlesTest : public Engine::Testing::WorldTest {
protected:
    ParticlesTest() {
        auto& r = Engine::ComponentRegistry::Instance();
        Engine::RegisterEngineComponents(r);
        Engine::RegisterRenderComponents(r);
        Engine::RegisterPhysicsComponents(r);
        RegisterFrameworkParticlesComponents(r);
        Tween::CreateHost();
        // Types are registered before this point because the templates name their components by
        // type string. The looping effect never ends by itself, so a stop seen in a test comes
        // from the controller.
        Engine::Testing::AddFixtureTemplate(*world, "Spark", R"({"name": "Spark", "components": [{"type": "ParticleSystem",
            "fields": {"main": {"duration": 1, "loop": true, "startLifetime": 0.3}, "emission": {"rateOverTime": 30}}}]})");
        Engine::Testing::AddFixtureTemplate(*world, "Smoke", R"({"name": "Smoke", "components": [{"type": "ParticleSystem"}]})");
        Engine::Testing::AddFixtureTemplate(*world, "Empty", R"({"name": "Empty"})");
    }

    ParticlesController* MakeController(std::vector<Particle> particles = {}) {
        auto* c = Create("Particles")->AddComponent<ParticlesController>();
        // The list must be filled before Initialise, which registers the names in it.
        c->particles = std::move(particles);
        c->Initialise();
        return c;
    }
};

}  // namespace Orvane::Testing
