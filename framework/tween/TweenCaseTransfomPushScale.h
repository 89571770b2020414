/*
 * Plays two scale blends back to back within one running time: the progress is turned into
 * seconds, and the seconds pick the leg. The start scale is read at construction, and the second
 * leg sets out from the first leg's target.
 */
#pragma once
#include <algorithm>

#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Scales to a first value, then on to a second, each leg with its own easing; the case's own
// easing is not used.
class TweenCaseTransfomPushScale final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomPushScale(Engine::Transform& tweenObject, const Engine::Vector3& firstScale,
                               const Engine::Vector3& secondScale, float firstScaleTime, float secondScaleTime,
                               Ease::Type firstScaleEasing, Ease::Type secondScaleEasing)
        : TweenCaseFunction(tweenObject, secondScale),
          firstScaleValue(firstScale),
          secondScaleValue(secondScale),
          firstTime(firstScaleTime),
          secondTime(secondScaleTime),
          firstScaleEasing(firstScaleEasing),
          secondScaleEasing(secondScaleEasing) {
        startValue = tweenObject.localScale();
    }
    void Invoke(float) override {
        const float duration = delay();
        // With legs of 0.2 and 0.3 seconds the whole is 0.5; a progress of 0.7 gives t 0.35, which
        // is 0.15 into the second leg, so p is 0.5.
        const float t = duration * state();
        relativeState = t;
        if (t <= firstTime) {
            // A first leg of no length would otherwise divide 0 by 0 when t is 0.
            const float p = firstTime == 0 ? 0.0f : std::clamp(t / firstTime, 0.0f, 1.0f);
            target().SetLocalScale(startValue + (firstScaleValue - startValue) * Ease::Interpolate(p, firstScaleEasing));
        } else {
            // The second leg lasts for what the running time leaves after the first, so the time
            // set on the case has to be the sum of both.
            const float rest = duration - firstTime;
            const float p = rest == 0 ? 0.0f : std::clamp((t - firstTime) / rest, 0.0f, 1.0f);
            target().SetLocalScale(firstScaleValue +
                                   (secondScaleValue - firstScaleValue) * Ease::Interpolate(p, secondScaleEasing));
        }
    }
    void DefaultComplete() override { target().SetLocalScale(secondScaleValue); }

    Engine::Vector3 firstScaleValue;
    Engine::Vector3 secondScaleValue;
    float firstTime;   // seconds
    float secondTime;  // seconds
    Ease::Type firstScaleEasing;
    Ease::Type secondScaleEasing;
    float relativeState = 0;  // seconds into the push at the last tick
};

}  // namespace Orvane
