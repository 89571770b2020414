/*
 * Simulates particles on the CPU and steers them through three flags: playing_, emitting_ and
 * paused_. The public controls gather the systems to act on with Family and apply the change to
 * each. Advance first ages and moves the existing particles, then walks the emission clock through
 * the frame and calls Emit for the rate and the bursts. playing_ outlasts emitting_ until the last
 * particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace Engine {

ParticleSystem::~ParticleSystem() { Unregister(); }

// The const_cast lets the const IsAlive share this list with the methods that change state.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    auto all = gameObject().GetComponentsInChildren<ParticleSystem>(false);
    // This one first even when it is on an inactive object (where the children query sees none).
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    // Family can include this system while it is inactive, hence the test here.
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->isActiveAndEnabled()) ps->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) ps->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->ClearSelf();
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->playing_) ps->paused_ = true;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* ps : Family(withChildren))
        if (ps->emitting_ || !ps->particles_.empty()) return true;
    return false;
}

void ParticleSystem::PlaySelf() {
    // Resuming leaves the clock, the carry and the particles as they were when paused.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (emitting_) return;
    // Seeded once; later plays continue the same random sequence.
    if (rng_ == 0) rng_ = registry_ ? registry_->NextParticleSeed() : 0x2545F491u;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    emitting_ = false;
    // A paused system must be released, or Advance would return early and the remaining particles
    // would never die.
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::ClearSelf() {
    particles_.clear();
    if (!emitting_) playing_ = false;
}

float ParticleSystem::Random01() {
    // xorshift32: each system draws from its own sequence, so effects never disturb the
    // game's random numbers.
    std::uint32_t x = rng_ ? rng_ : 0x2545F491u;
    // A nonzero state never becomes zero under these shifts, while zero would stay zero for good.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    rng_ = x;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
    const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
    const Vector3 origin = world ? transform().position() : Vector3{0.0f};
    for (int i = 0; i < count && particleCount() < main_.maxParticles; ++i) {
        Particle p;
        p.lifetime = Draw(main_.startLifetime);
        // Written as a negation so that NaN is skipped too. The skipped try still counts towards
        // `count`, so the loop ends.
        if (!(p.lifetime > 0)) continue;
        // A direction uniform on the unit sphere.
        float z = Random01() * 2.0f - 1.0f, a = Random01() * 6.28318531f;
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        p.position = origin;
        p.velocity = Vector3{r * std::cos(a), r * std::sin(a), z} * Draw(main_.startSpeed);
        p.size = Draw(main_.startSize);
        // One draw blends all channels together, keeping the colour on the line between the two
        // ends.
        p.color = Math::Lerp(main_.startColor.min, main_.startColor.max, Random01());
        particles_.push_back(p);
    }
}

void ParticleSystem::Advance(float dt) {
    if (paused_ || !(dt > 0)) return;
    // Older particles age and move; the dead leave (order is not kept).
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle takes the freed place and `i` stays put, so that particle is aged
            // next.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.position += p.velocity * dt;
        ++i;
    }
    float remaining = dt;
    // Splits the frame at cycle ends. With duration 1, time_ 0.9 and dt 0.25, a looping system
    // takes a step of 0.1 and then 0.15 in the new cycle. Particles emitted here start at age 0
    // and first move in the next call.
    while (emitting_ && remaining > 0) {
        const float duration = std::max(main_.duration, kMinDuration);
        const float step = std::min(remaining, duration - time_);
        if (emission_.enabled) {
            // The carry keeps fractions between frames: at rate 10 and steps of 0.016 it grows by
            // 0.16, reaching 1.12 on the seventh, which emits one particle and keeps 0.12.
            rateCarry_ += std::max(0.0f, Draw(emission_.rateOverTime)) * step;
            const float whole = std::floor(rateCarry_);
            rateCarry_ -= whole;
            // Never more than the cap at once (a huge rate must not overflow the count).
            Emit(static_cast<int>(std::min(whole, static_cast<float>(std::max(0, main_.maxParticles)))));
            if (rateCarry_ >= 1.0f || !std::isfinite(rateCarry_)) rateCarry_ = 0;
            // A burst fires in the step whose span [start, end) holds its time.
            for (const Burst& b : emission_.bursts) {
                const int cycles = std::max(1, b.cycleCount);
                const float interval = std::max(b.repeatInterval, 1e-4f);
                for (int k = 0; k < cycles; ++k) {
                    // With time 0, three cycles and interval 0.5, bursts fall at 0, 0.5 and 1.0;
                    // the last lies outside a cycle of 1 second and does not fire.
                    const float t = b.time + static_cast<float>(k) * interval;
                    if (t >= time_ && t < time_ + step) Emit(b.count);
                }
            }
        }
        time_ += step;
        remaining -= step;
        if (time_ >= duration || step <= 0) {
            if (main_.loop) {
                time_ = 0;
            } else {
                time_ = duration;
                // Ends the loop as well, dropping the rest of the frame.
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    // Registration comes first because PlaySelf asks registry_ for its seed.
    gameObject().world().service<RenderRegistry>().Add(*this);
    if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    Unregister();
    particles_.clear();
    playing_ = emitting_ = paused_ = false;
    time_ = 0;
}

void ParticleSystem::Unregister() {
    if (registry_) registry_->Remove(*this);
}

}  // namespace Engine
