#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class TypeBuilder;

class RenderRegistry;

// A value that is either a constant (min == max) or drawn uniformly between two ends.
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally as a float
    MinMaxFloat(float a, float b) : min(a), max(b) {}
};

// A colour that is either constant or blended at random between two.
struct MinMaxColor {
    Color min = Color::White(), max = Color::White();
    MinMaxColor() = default;
    MinMaxColor(const Color& c) : min(c), max(c) {}  // NOLINT
    MinMaxColor(const Color& a, const Color& b) : min(a), max(b) {}
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };

// One living particle. Positions and velocities are in the system's simulation space.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};  ///< units per second
    Color color = Color::White();
    float size = 1.0f;       ///< units
    float age = 0.0f;        ///< seconds since emission
    float lifetime = 1.0f;   ///< seconds, > 0
};

// A light CPU particle emitter: cycles of `duration` seconds, a rate over time and bursts,
// particles that live for their lifetime and fly straight. Advanced once per frame by its
// world's RenderRegistry at the end of the frame, with the scaled frame time.
//
// States: stopped -> playing (emitting) -> playing (no longer emitting, particles left) ->
// stopped once the last particle has died. Deactivating the object (or disabling the
// component) stops and clears it; activating it plays it again when playOnAwake is set.
class ParticleSystem : public Behaviour {
public:
    static constexpr float kMinDuration = 0.05f;  ///< seconds; shorter cycles are this long

    struct MainModule {
        float duration = 5.0f;            ///< seconds of one cycle (at least kMinDuration)
        bool loop = true;                 ///< start a new cycle when one ends
        bool playOnAwake = true;          ///< play whenever the object is activated
        MinMaxFloat startLifetime{5.0f};  ///< seconds; particles of lifetime <= 0 are not made
        MinMaxFloat startSpeed{5.0f};     ///< units per second
        MinMaxFloat startSize{1.0f};      ///< units
        MinMaxColor startColor{};
        int maxParticles = 1000;          ///< emission stops at this many living particles
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        static void Reflect(TypeBuilder<MainModule>& t);
    };
    struct Burst {
        float time = 0;            ///< seconds into the cycle
        int count = 30;            ///< particles per burst
        int cycleCount = 1;        ///< bursts per cycle, >= 1
        float repeatInterval = 0.01f;  ///< seconds between them, > 0
        static void Reflect(TypeBuilder<Burst>& t);
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxFloat rateOverTime{10.0f};  ///< particles per second
        std::vector<Burst> bursts;
        static void Reflect(TypeBuilder<EmissionModule>& t);
    };

    const char* TypeName() const override { return "ParticleSystem"; }
    ~ParticleSystem() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // The *WithChildren forms act on this system and every particle system below it that is
    // active in the hierarchy.
    // Starts a new cycle (a paused system resumes instead; a playing one goes on). Ignored on
    // an inactive object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the living particles; emission goes on.
    void Clear(bool withChildren = true);
    // Freezes emission and particles until Play.
    void Pause(bool withChildren = true);
    // Has living particles or will emit more.
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }  ///< seconds into the current cycle
    const std::vector<Particle>& particles() const { return particles_; }

    // One simulation step of `dt` seconds (the registry calls it once per frame).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<ParticleSystem>& t);

private:
    friend class RenderRegistry;
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ClearSelf();
    void Emit(int count);
    float Random01();
    float Draw(const MinMaxFloat& v) { return v.min + (v.max - v.min) * Random01(); }
    void Unregister();

    MainModule main_;
    EmissionModule emission_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0;
    float rateCarry_ = 0;   // fraction of a particle owed by the rate
    std::uint32_t rng_ = 0; // 0 until first seeded
    RenderRegistry* registry_ = nullptr;
    int registryIndex_ = -1;
};

}  // namespace Engine
