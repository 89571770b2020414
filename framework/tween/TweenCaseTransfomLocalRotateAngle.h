#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Local Euler angles (degrees) to targets without wrapping. Stops, without completion, as soon
// as its object is deactivated.
class TweenCaseTransfomLocalRotateAngle final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomLocalRotateAngle(Engine::Transform& tweenObject, const Engine::Vector3& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.localEulerAngles();
    }
    bool Validate() override {
        Engine::Transform* t = tweenObject.get();
        return t && t->gameObject().activeSelf();
    }
    void Invoke(float) override {
        target().SetLocalEulerAngles(startValue + (resultValue - startValue) * Interpolate(state()));
    }
    void DefaultComplete() override { target().SetLocalEulerAngles(resultValue); }
};

}  // namespace Orvane
