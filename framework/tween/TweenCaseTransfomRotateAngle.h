#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// World Euler angles (degrees) to targets, each angle blended on its own without wrapping.
class TweenCaseTransfomRotateAngle final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomRotateAngle(Engine::Transform& tweenObject, const Engine::Vector3& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.eulerAngles();
    }
    void Invoke(float) override {
        target().SetEulerAngles(startValue + (resultValue - startValue) * Interpolate(state()));
    }
    void DefaultComplete() override { target().SetEulerAngles(resultValue); }
};

}  // namespace Orvane
