/*
 * Moves a camera's orthographic size from its value at construction to a target, weighted by eased
 * progress.
 */
#pragma once
#include "engine/render/Camera.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// A camera's orthographic size (half the view's height, units).
class TweenCaseCameraSize final : public TweenCaseFunction<Engine::Camera, float> {
public:
    TweenCaseCameraSize(Engine::Camera& tweenObject, float resultValue) : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.orthographicSize();
    }
    void Invoke(float) override {
        target().SetOrthographicSize(startValue + (resultValue - startValue) * Interpolate(state()));
    }
    // Writes the target itself, so the final size depends on neither the curve's end value nor
    // rounding.
    void DefaultComplete() override { target().SetOrthographicSize(resultValue); }
};

}  // namespace Orvane
