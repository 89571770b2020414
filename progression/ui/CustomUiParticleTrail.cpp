/*
 * Emits, moves and retires pooled interface particles from late update. Init supplies the pool and
 * Play starts the clock; after that LateUpdate first ages the live particles and then lets Emit
 * add those that have come due. NormalizedVelocity is read at emission, so whoever moves the
 * emitter has to keep it current. StopAndDisableWhenReady ends emission but leaves the live
 * particles to finish.
 */
#include "progression/ui/CustomUiParticleTrail.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void CustomUiParticleTrail::Reflect(Engine::TypeBuilder<CustomUiParticleTrail>& t) {
    t.Field("settings", &CustomUiParticleTrail::settings).Field("targetRect", &CustomUiParticleTrail::targetRect);
}

void CustomUiParticleTrail::Awake() {
    if (!targetRect) targetRect = &Engine::RectTransform::Of(gameObject());
    // LateUpdate and Emit use settings without a null check, so a default object with a rate of 0
    // takes the empty place.
    if (!settings) {
        Engine::Debug::LogError("[UI Trail]: '{}' has no particle settings; it emits nothing", gameObject().name());
        settings = std::make_shared<CustomUIParticleSettings>();
        settings->emissionPerSecond = 0;
    }
    // No emission (or a rate that is not a number) never emits rather than looping for good.
    spawnRate = settings->emissionPerSecond > 0 ? 1.0f / settings->emissionPerSecond
                                                : std::numeric_limits<float>::infinity();
}

void CustomUiParticleTrail::Init(std::shared_ptr<::Orvane::PoolGeneric<CustomUIParticle>> pool) { particlePool = std::move(pool); }

void CustomUiParticleTrail::Play() {
    DisableWhenReady = false;
    // Counting starts here, so time spent idle is not paid out as a burst of particles.
    lastSpawnTime = Engine::Time::time();
    IsPlaying = true;
}

void CustomUiParticleTrail::StopAndDisableWhenReady() {
    IsPlaying = false;
    DisableWhenReady = true;
}

void CustomUiParticleTrail::LateUpdate() {
    const float now = Engine::Time::time();
    const float dt = Engine::Time::deltaTime();
    for (std::size_t i = 0; i < particles.size();) {
        CustomUIParticle* p = particles[i].get();
        const float age = p ? now - p->SpawnTime : 0.0f;
        if (!p || !p->IsActive() || age >= p->LifeTime) {
            if (p) p->SetActive(false);  // back to its pool
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        p->SetAnchoredPosition(p->AnchoredPosition() + p->Velocity * dt);
        // Survivors have an age of at least 0 and below LifeTime, so the divisor is above 0 and
        // the fraction stays below 1.
        const float size = settings->scaleCurve.Evaluate(age / p->LifeTime);
        p->SetSize({size, size});
        ++i;
    }
    // Dead particles are already removed, so a stopped trail switches off in the frame its last
    // one dies. DisableWhenReady stays set until Play clears it.
    if (particles.empty() && DisableWhenReady) {
        IsPlaying = false;
        gameObject().SetActive(false);  // back to its pool
        return;
    }
    if (IsPlaying)
        Emit(now);
    else
        lastSpawnTime = now;
}

void CustomUiParticleTrail::Emit(float now) {
    float e = now - lastSpawnTime;
    if (e < spawnRate) return;
    const Engine::Vector2 emitter = targetRect ? targetRect->anchoredPosition() : Engine::Vector2(0.0f);
    // With 0.25 s per particle, a last spawn at 10.0 and now at 10.6, e goes 0.6, 0.35, 0.1: two
    // particles are dated 10.25 and 10.5. The 0.1 left over carries into the next frame through
    // lastSpawnTime.
    while (e >= spawnRate) {
        e -= spawnRate;
        CustomUIParticle* p = particlePool ? particlePool->GetPooledComponent(true) : nullptr;
        if (!p) continue;  // no pool (or no free particle): the time still passes
        p->SetSprite(settings->sprite);
        p->SpawnTime = now - e;
        p->LifeTime = settings->lifetime.RandomBetween();
        const float a = settings->angle.RandomBetween() * kDegToRad;
        const Engine::Vector2 d(NormalizedVelocity.x, NormalizedVelocity.y);
        // Turns the direction by the random angle: (1, 0) at 30 degrees becomes about (0.87, 0.5).
        // A zero direction gives particles that stay where they start.
        const Engine::Vector2 direction(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
        p->Velocity = direction * settings->speed.RandomBetween();
        // Puts the particle where it would be after flying for e seconds, since LateUpdate first
        // moves it in the next frame.
        p->SetAnchoredPosition(emitter + e * p->Velocity);
        p->SetSize({0.0f, 0.0f});
        particles.emplace_back(p);
    }
    lastSpawnTime = now - e;
}

void CustomUiParticleTrail::OnDisable() {
    // The particles are separate objects from another pool, so they have to be switched off here
    // one by one.
    for (auto& h : particles)
        if (CustomUIParticle* p = h.get()) p->SetActive(false);
    particles.clear();
    IsPlaying = false;
}

}  // namespace Orvane::Kelporia
