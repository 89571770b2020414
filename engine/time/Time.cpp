/*
 * Answers game code's time queries from the current world's TimeState, mostly narrowed to float;
 * the realtime functions read the world's clock instead, so they can move on within a frame.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/World.h"

namespace Engine {
namespace {
const TimeState& ts() { return World::current().time(); }
}

float Time::time() { return static_cast<float>(ts().time); }
float Time::unscaledTime() { return static_cast<float>(ts().unscaledTime); }
float Time::deltaTime() {
    const TimeState& t = ts();
    // Inside a fixed step both delta functions give 0.02, so the same movement code works in
    // either kind of update.
    return static_cast<float>(t.inFixedStep ? TimeState::fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() {
    const TimeState& t = ts();
    return static_cast<float>(t.inFixedStep ? TimeState::fixedDeltaTime : t.unscaledDeltaTime);
}
float Time::fixedTime() { return static_cast<float>(ts().fixedTime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(ts().time - ts().levelLoadTime); }
double Time::realtimeSinceStartupAsDouble() {
    World& w = World::current();
    return w.clock().Now() - w.time().realStart;
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::timeAsDouble() { return ts().time; }
float Time::timeScale() { return static_cast<float>(ts().timeScale); }
// Negative scales become 0, which means time can stop but not run backwards. NaN also gives 0,
// because max keeps its first argument when the comparison fails.
void Time::SetTimeScale(float scale) { World::current().time().timeScale = std::max(0.0f, scale); }
std::int64_t Time::frameCount() { return ts().frameCount; }

double RealClock::Now() const {
    using namespace std::chrono;
    // steady_clock does not jump when the system time is changed. Its epoch is arbitrary, so only
    // differences between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
