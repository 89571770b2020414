/*
 * Turns falling drops into one tube mesh per frame. Update moves the drops, lands them at the
 * floor, spawns new ones and schedules a job that fills the vertex and index arrays; LateUpdate
 * waits for that job, uploads the arrays and frees them. handleFull marks the time between the
 * two, when the arrays are in the job's hands and must not be resized or freed. Each path that
 * frees them completes the job first.
 */
#include "characters/player/WaterStreamBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/jobs/Jobs.h"
#include "engine/time/Time.h"

namespace Orvane::Kelporia {

void WaterStreamBehavior::Awake() {
    particles.clear();
    mesh = std::make_shared<Engine::Mesh>(gameObject().name() + " Stream");
    mesh->MarkDynamic();
    if (Engine::MeshFilter* filter = meshFilter.get()) filter->SetMesh(mesh);
    // Must come before nextTime is set, which needs the interval worked out here.
    OnSpawnRateChanged();
    const float now = Engine::Time::time();
    nextTime = now + rate;
    prevTime = now;
    prevPosition = transform().position();
    // The splash stays where the jet hits the water, not where the nozzle is.
    if (Engine::ParticleSystem* splash = waterParticle.get()) splash->transform().SetParent(nullptr, true);
}

// At 30 drops per second the interval is about 0.033 s. The drop already due keeps its time, since
// nextTime is not touched.
void WaterStreamBehavior::OnSpawnRateChanged() { rate = spawnRate > 0.0f ? 1.0f / spawnRate : 0.0f; }

void WaterStreamBehavior::SetIsActive(bool value) {
    const float now = Engine::Time::time();
    // Restarting the clock keeps the time spent switched off from being filled with drops, because
    // Update leaves prevTime and nextTime alone while inactive.
    nextTime = now + rate;
    prevTime = now;
    prevPosition = transform().position();
    isActive = value;
    if (Engine::ParticleSystem* splash = waterParticle.get()) splash->gameObject().SetActive(value);
    if (handleFull) {
        handle.Complete();
        ReleaseFrameArrays();
    }
}

// Swapping with an empty temporary gives the memory back, which clear() would not. With
// hasParticles false, a LateUpdate that follows hides the tube.
void WaterStreamBehavior::ReleaseFrameArrays() {
    handleFull = false;
    hasParticles = false;
    std::vector<ParticleData>().swap(particlesData);
    std::vector<Engine::Vector3>().swap(vertArray);
    std::vector<int>().swap(indicesArray);
}

// Drops live in world space, so their local positions are worked out again each frame as the
// stream moves or turns. Scale is not undone.
Engine::Vector3 WaterStreamBehavior::ToLocal(const Engine::Vector3& world) const {
    return glm::inverse(transform().rotation()) * (world - transform().position());
}

// A drop older than 1 s keeps the radius the curve has at 1.
float WaterStreamBehavior::SizeAt(float age) const { return sizeCurve.Evaluate(std::clamp(age, 0.0f, 1.0f)); }

void WaterStreamBehavior::OnDisable() {
    handle.Complete();
    ReleaseFrameArrays();
}

void WaterStreamBehavior::Update() {
    if (handleFull) {
        // Last frame's late update did not run: its job is done with before the arrays change.
        handle.Complete();
        ReleaseFrameArrays();
    }
    const float now = Engine::Time::time();
    const float dt = Engine::Time::deltaTime();

    // Drops that landed last frame stayed for one more tube, so that it reached the surface; they
    // go now.
    std::erase_if(particles, [](const ParticleData& p) { return p.shouldDisappear; });

    for (ParticleData& p : particles) {
        const Engine::Vector3 old = p.position;
        Engine::Vector3 moved = old + p.velocity * dt;
        // Pulls a drop that passed the surface back along its path: from 0.2 to -0.3 with the
        // floor at 0, o is 0.3 / 0.5 = 0.6 and the drop ends at 0. For a drop that was already
        // below the floor, o clamps to 1 and it stays where it was.
        if (moved.y < floorLevel) {
            const float fall = old.y - moved.y;
            const float o = fall != 0.0f ? std::clamp((floorLevel - moved.y) / fall, 0.0f, 1.0f) : 0.0f;
            moved = moved + (old - moved) * o;
            if (Engine::ParticleSystem* splash = waterParticle.get())
                splash->transform().SetPosition(moved + SPLASH_HEIGHT * Engine::Math::Up);
            p.shouldDisappear = true;
        }
        p.position = moved;
        p.localPosition = ToLocal(moved);
        p.size = SizeAt(now - p.startTime);
    }

    const Engine::Vector3 position = transform().position();
    // A rate of 0 must not enter the loop: nextTime would not advance and it would run forever.
    if (isActive && rate != 0.0f) {
        while (nextTime <= now) {
            ParticleData p;
            p.velocity = -Engine::Math::Up * speed;
            // Places each drop where the nozzle was when the drop was due, then lets it fall for
            // the time since. With prevTime 1.00, now 1.10 and nextTime 1.02, f is 0.2 and the
            // drop has fallen for 0.08 s, or 0.8 m at speed 10.
            const float span = now - prevTime;
            const float f = span != 0.0f ? std::clamp((nextTime - prevTime) / span, 0.0f, 1.0f) : 0.0f;
            p.position = Engine::Math::LerpUnclamped(prevPosition, position, f) + p.velocity * (now - nextTime);
            p.localPosition = ToLocal(p.position);
            p.startTime = nextTime;
            p.size = SizeAt(now - nextTime);
            // Inserting at the front keeps the list in order along the tube, so neighbours in it
            // are neighbouring rings.
            particles.insert(particles.begin(), p);
            nextTime += rate;
        }
        prevPosition = position;
        prevTime = now;
    }

    hasParticles = !particles.empty() && pointsCount >= 3;
    if (!hasParticles) return;

    const std::size_t n = particles.size();
    const std::size_t points = static_cast<std::size_t>(pointsCount);
    particlesData.resize(n + 1);
    particlesData[0] = ParticleData{};
    particlesData[0].size = SizeAt(NOZZLE_AGE);
    std::copy(particles.begin(), particles.end(), particlesData.begin() + 1);
    // The box of the rings' centres grown by the widest ring: cheap, and the tube stays inside.
    Engine::Vector3 low = particlesData[0].localPosition, high = low;
    float radius = 0.0f;
    for (const ParticleData& p : particlesData) {
        low = glm::min(low, p.localPosition);
        high = glm::max(high, p.localPosition);
        radius = std::max(radius, std::abs(p.size));
    }
    bounds = Engine::Bounds::FromMinMax(low - Engine::Vector3(radius), high + Engine::Vector3(radius));
    // The nozzle adds a ring to those of the drops: 3 drops with 6 points give 4 rings and 24
    // vertices, and the 3 gaps between them take 18 quads, or 72 indices.
    vertArray.resize(points * (n + 1));
    indicesArray.resize(4 * n * points);

    const IndicesJob job{particlesData, vertArray, indicesArray, pointsCount};
    handle = Engine::Jobs::Schedule(points * (n + 1), JOB_BATCH_SIZE, [job](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) job.Execute(i);
    });
    handleFull = true;
}

void WaterStreamBehavior::LateUpdate() {
    Engine::MeshRenderer* renderer = meshRenderer.get();
    if (!hasParticles || !handleFull) {
        if (renderer && renderer->enabled()) renderer->SetEnabled(false);
        return;
    }
    if (renderer && !renderer->enabled()) renderer->SetEnabled(true);
    // The job writes these arrays, so it must finish before the mesh reads them.
    handle.Complete();
    mesh->Clear();
    mesh->SetVertices(vertArray);
    mesh->SetIndices(indicesArray, Engine::MeshTopology::Quads, 0, false);
    mesh->SetBounds(bounds);
    mesh->MarkModified();
    ReleaseFrameArrays();
}

void WaterStreamBehavior::OnDestroy() {
    handle.Complete();
    ReleaseFrameArrays();
}

void WaterStreamBehavior::Reflect(Engine::TypeBuilder<WaterStreamBehavior>& t) {
    t.Field("meshRenderer", &WaterStreamBehavior::meshRenderer)
        .Field("meshFilter", &WaterStreamBehavior::meshFilter)
        .Field("waterParticle", &WaterStreamBehavior::waterParticle)
        .Field("pointsCount", &WaterStreamBehavior::pointsCount)
        .Field("sizeCurve", &WaterStreamBehavior::sizeCurve)
        .Field("spawnRate", &WaterStreamBehavior::spawnRate)
        .Field("speed", &WaterStreamBehavior::speed)
        .Field("floorLevel", &WaterStreamBehavior::floorLevel);
}

}  // namespace Orvane::Kelporia
