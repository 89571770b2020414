/*
 * Moves a camera's field of view from its value at construction to a target, weighted by eased
 * progress.
 */
#pragma once
#include "engine/render/Camera.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// A camera's vertical field of view, degrees.
class TweenCaseCameraFOV final : public TweenCaseFunction<Engine::Camera, float> {
public:
    TweenCaseCameraFOV(Engine::Camera& tweenObject, float resultValue) : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.fieldOfView();
    }
    // From 60 to 40, an eased progress of 0.25 sets 55; an overshooting curve passes 40.
    void Invoke(float) override { target().SetFieldOfView(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { target().SetFieldOfView(resultValue); }
};

}  // namespace Orvane
