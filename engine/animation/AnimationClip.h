#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

template <class T>
class TypeBuilder;
class AnimationMotion;

// A named moment of a clip, relayed to the animated object's receivers when the playhead passes.
struct AnimationEvent {
    static constexpr double kAtEnd = -1;  // a time below 0 stands for the clip's end

    std::string name;
    double time = kAtEnd;  // seconds into the clip, [0, length]

    static void Reflect(TypeBuilder<AnimationEvent>& t);
};

// The timing of one clip: its length, whether it loops and its events, and the motion that poses
// its object's parts, if any. Game logic only depends on when a clip ends and when its events
// fire, and that is data; the motion is only seen.
class AnimationClip {
public:
    static constexpr double kDefaultLength = 1.0;  // seconds, for a clip whose data gives none
    static constexpr double kMinLength = 1e-3;     // seconds; shorter lengths are raised to it

    std::string name;
    double length = kDefaultLength;  // seconds, >= kMinLength
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
    std::shared_ptr<const AnimationMotion> motion;  // none: the clip moves nothing

    // Reads "length", "loop" and "events" of `j` (other keys are the caller's). An event without
    // "time" sits at the end of the clip. Returns false with `error` set on malformed data.
    static bool ReadTiming(const nlohmann::json& j, AnimationClip& clip, std::string& error);

    // Sorts the events, puts end events at the end and clamps times into the clip. Returns
    // false when the length was not a positive number (it becomes kDefaultLength).
    bool Normalise();

    static void Reflect(TypeBuilder<AnimationClip>& t);

    // Calls fn(event) for each event the playhead passes going from `from` to `to` (seconds since
    // the play began, loops counted on): times in (from, to], or [from, to] when `includeFrom`
    // (the first advance of a play). A looping clip reports an event once per loop passed, also
    // when one step spans several loops. fn returns false to stop; so does this function then.
    template <class F>
    bool ForEachEventPassed(double from, double to, bool includeFrom, F&& fn) const {
        if (events.empty() || to < from) return true;
        long first = 0, last = 0;
        if (loop) {
            first = static_cast<long>(std::floor(from / length));
            last = static_cast<long>(std::floor(to / length));
            if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
        }
        for (long k = first; k <= last; ++k) {
            const double base = static_cast<double>(k) * length;
            for (const AnimationEvent& e : events) {
                const double t = base + e.time;
                if (t > to) break;
                if (t < from || (t == from && !includeFrom)) continue;
                if (!fn(e)) return false;
            }
        }
        return true;
    }

private:
    static constexpr long kMaxLoopsPerStep = 64;
};

}  // namespace Engine
