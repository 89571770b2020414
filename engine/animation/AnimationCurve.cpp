/*
 * Evaluates a keyed curve by cubic Hermite interpolation and builds three common shapes. Evaluate
 * puts the keys in time order, EvaluateSorted settles empty curves and times outside the keys, and
 * Segment blends the two keys around the time.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/TypeBuilder.h"

namespace Engine {

void Keyframe::Reflect(TypeBuilder<Keyframe>& t) {
    t.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& t) { t.Field("keys", &AnimationCurve::keys); }

namespace {

float Segment(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    // Negated so that a NaN span also stops here, ahead of the division.
    if (!(span > 0)) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // A tangent of infinity is a step: the curve holds the earlier value up to the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. From
    // (0, 0) to (2, 10) with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and the value
    // 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float EvaluateSorted(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return 0;
    // The negated test also sends a NaN time to the first key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    // The checks above leave time strictly between the first and last key, so next is neither
    // begin nor end and next - 1 exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return Segment(*(next - 1), *next, time);
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    auto byTime = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    if (std::is_sorted(keys.begin(), keys.end(), byTime)) return EvaluateSorted(keys, time);
    std::vector<Keyframe> sorted = keys;
    // Stable, so keys that share a time keep their listed order, which decides the values on both
    // sides of a jump.
    std::stable_sort(sorted.begin(), sorted.end(), byTime);
    return EvaluateSorted(sorted, time);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Both facing tangents get the chord's slope, which makes the cubic straight: (0, 1) to (4, 9)
    // gives 2. Equal times would divide by zero.
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

}  // namespace Engine
