#pragma once
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

// One key of a curve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key, value per unit of time
    float outTangent = 0;  // slope leaving the key

    static void Reflect(TypeBuilder<Keyframe>& t);
};

// A value over time through its keys (cubic Hermite between neighbours), held at the first and
// last key's value outside them. Settings tuned by hand in data use it: how far a carried stack
// leans over its height, how it springs back after a stop.
class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // in time order; Evaluate sorts a copy when they are not

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    // 0 without keys; the key's value with one.
    float Evaluate(float time) const;
    int length() const { return static_cast<int>(keys.size()); }

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same ends with flat tangents: a smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    static void Reflect(TypeBuilder<AnimationCurve>& t);
};

}  // namespace Engine
