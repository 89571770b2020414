#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/PoolGeneric.h"
#include "progression/ui/CustomUIParticle.h"
#include "progression/ui/CustomUIParticleSettings.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A trail of small interface particles left by a moving emitter (a flying star). Particles
// leave along the emitter's direction of motion with a random spread, are back-dated to the
// moment they were due (so a slow frame does not bunch them), and go back to their pool when
// they die. Once told to disable when ready, the trail goes back to its own pool after its last
// particle.
class CustomUiParticleTrail final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "CustomUiParticleTrail"; }
    static void Reflect(Engine::TypeBuilder<CustomUiParticleTrail>& t);

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    void Init(std::shared_ptr<::Orvane::PoolGeneric<CustomUIParticle>> pool);
    // Starts emitting from now on.
    void Play();
    // Stops emitting and goes back to the pool once the live particles have died.
    void StopAndDisableWhenReady();

    std::shared_ptr<CustomUIParticleSettings> settings;
    Engine::Handle<Engine::RectTransform> targetRect;  // the emitting point; its own rectangle unless set

    bool IsPlaying = false;
    bool DisableWhenReady = false;
    float lastSpawnTime = 0;  // seconds of game time
    Engine::Vector3 NormalizedVelocity{0.0f};

    float SpawnRate() const { return spawnRate; }
    const std::vector<Engine::Handle<CustomUIParticle>>& Particles() const { return particles; }

private:
    void Emit(float now);

    std::shared_ptr<::Orvane::PoolGeneric<CustomUIParticle>> particlePool;
    std::vector<Engine::Handle<CustomUIParticle>> particles;
    float spawnRate = 0;  // seconds per particle
};

}  // namespace Orvane::Kelporia
