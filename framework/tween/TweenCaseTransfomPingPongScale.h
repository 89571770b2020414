/*
 * Turns a growing clock into a triangle wave between 0 and 1 and maps it to a uniform scale, with
 * one easing for the way up and another for the way down. Invoke does not look at state() and has
 * no end of its own.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Breathes a uniform scale between two values until killed or completed: up with the case's
// easing, down with its own.
class TweenCaseTransfomPingPongScale final : public TweenCaseFunction<Engine::Transform, float> {
public:
    TweenCaseTransfomPingPongScale(Engine::Transform& tweenObject, float minValue, float maxValue, float duration,
                                   Ease::Type negativeScaleEasing)
        : TweenCaseFunction(tweenObject, minValue),
          minValue(minValue),
          maxValue(maxValue),
          duration(duration),
          negativeEaseFunction(Ease::GetFunction(negativeScaleEasing)) {}

    void Invoke(float deltaTime) override {
        totalTime += deltaTime;
        const float period = 2.0f * duration;
        float value = 0;
        float d = 0;
        if (period > 0) {
            // Folds the clock into one period. With a duration of 1, a total of 2.5 gives r 0.5, d
            // -0.5 and ratio 0.5 on the way up; a total of 1.5 gives d 0.5 and the same ratio on
            // the way down.
            const float r = std::clamp(totalTime - period * std::floor(totalTime / period), 0.0f, period);
            d = r - duration;
            value = duration - std::fabs(d);
        }
        const float ratio = duration > 0 ? value / duration : 0.0f;
        // Taken before the flip below, so the tick that crosses a turn still uses the easing of
        // the half it is leaving.
        const bool rising = direction;
        if (d <= 0 && !direction)
            direction = true;
        else if (d >= 0 && direction)
            direction = false;
        tempScaleValue = rising ? minValue + (maxValue - minValue) * Interpolate(ratio)
                                : maxValue + (minValue - maxValue) * negativeEaseFunction(1.0f - ratio);
        target().SetLocalScale(Engine::Vector3(tempScaleValue));
    }
    void DefaultComplete() override { target().SetLocalScale(Engine::Vector3(minValue)); }

    float minValue;
    float maxValue;
    float duration;           // seconds of one half
    float totalTime = 0;      // seconds
    float tempScaleValue = 0;
    bool direction = false;   // true while rising
    Ease::EaseFunction negativeEaseFunction;
};

}  // namespace Orvane
