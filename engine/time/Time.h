#pragma once
#include <cstdint>

namespace Engine {

// Every clock of a run. The frame loop writes it; game code reads it through Time.
struct TimeState {
    double time = 0;                 // scaled seconds since start
    double unscaledTime = 0;
    double deltaTime = 0;            // scaled, at most maximumDeltaTime
    double unscaledDeltaTime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    double levelLoadTime = 0;        // scaled time when the last single scene load finished
    double realStart = 0;            // clock reading at start
    double timeScale = 1;
    std::int64_t frameCount = 0;     // frames begun; 1 during the first frame
    bool inFixedStep = false;

    static constexpr double fixedDeltaTime = 0.02;
    static constexpr double maximumDeltaTime = 1.0 / 3.0;
    static constexpr int maxFixedStepsPerFrame = 5;
};

// The current world's clocks, Unity-style names, as floats for game code.
class Time {
public:
    static float time();
    static float unscaledTime();
    // Inside a fixed step this is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(TimeState::fixedDeltaTime); }
    static float fixedUnscaledDeltaTime() { return static_cast<float>(TimeState::fixedDeltaTime); }
    static float fixedTime();
    static float timeSinceLevelLoad();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static double timeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
};

// Source of real time. The test clock drives everything in tests and the simulator.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds
};

class RealClock final : public Clock {
public:
    double Now() const override;
};

class TestClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace Engine
