#pragma once
#include <vector>

#include "characters/player/IndicesJob.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/jobs/JobHandle.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// One water jet of the jetpack: drops fall from the nozzle and are drawn as one tube through
// them, rebuilt every frame on the worker threads. Switched off, the jet already in the air
// keeps falling until it reaches the water.
class WaterStreamBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "WaterStreamBehavior"; }
    static void Reflect(Engine::TypeBuilder<WaterStreamBehavior>& t);

    static constexpr int JOB_BATCH_SIZE = 4;
    static constexpr float SPLASH_HEIGHT = 0.3f;   // metres above the surface hit
    static constexpr float NOZZLE_AGE = 0.01f;     // seconds: the nozzle ring's radius is the curve here

    Engine::Handle<Engine::MeshRenderer> meshRenderer;  // draws the tube in the stream's own space
    Engine::Handle<Engine::MeshFilter> meshFilter;
    Engine::Handle<Engine::ParticleSystem> waterParticle;  // the splash; detached and moved to each hit
    int pointsCount = 6;                 ///< vertices per ring of the tube [Limit: >= 3]
    Engine::AnimationCurve sizeCurve;    ///< tube radius (m) over a drop's age, read at 0 to 1 s
    float spawnRate = 30.0f;             ///< drops per second [Limit: >= 0; 0 spawns none]
    float speed = 10.0f;                 ///< fall speed, metres per second
    float floorLevel = 0.0f;             ///< world height of the water surface

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    // Recomputes the spawn interval after spawnRate changed while playing.
    void OnSpawnRateChanged();

    const std::vector<ParticleData>& Particles() const { return particles; }
    const std::shared_ptr<Engine::Mesh>& StreamMesh() const { return mesh; }
    bool HasPendingJob() const { return handleFull; }

private:
    void ReleaseFrameArrays();
    Engine::Vector3 ToLocal(const Engine::Vector3& world) const;
    float SizeAt(float age) const;

    std::shared_ptr<Engine::Mesh> mesh;
    float rate = 0.0f;  // seconds between drops; 0 when spawnRate is 0
    float nextTime = 0.0f;
    float prevTime = 0.0f;
    Engine::Vector3 prevPosition{0.0f};
    std::vector<ParticleData> particles;  // newest first

    // Lent to the job from its scheduling in update to its completion in late update.
    std::vector<ParticleData> particlesData;
    std::vector<Engine::Vector3> vertArray;
    std::vector<int> indicesArray;
    Engine::JobHandle handle;
    Engine::Bounds bounds;  // of this frame's tube, local

    bool hasParticles = false;
    bool handleFull = false;
    bool isActive = false;
};

}  // namespace Orvane::Kelporia
