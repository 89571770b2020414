/*
 * Blends a rotation relative to the parent from the one read at construction, using the blend
 * shared with the world-space case.
 */
#pragma once
#include "framework/tween/TweenCaseTransfomRotateQuaternion.h"

namespace Orvane {

// Local rotation to a target rotation.
class TweenCaseTransfomLocalRotate final : public TweenCaseFunction<Engine::Transform, Engine::Quaternion> {
public:
    TweenCaseTransfomLocalRotate(Engine::Transform& tweenObject, const Engine::Quaternion& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.localRotation();
    }
    // The blend takes the shorter arc, while completion sets resultValue as given.
    void Invoke(float) override {
        target().SetLocalRotation(LerpRotationUnclamped(startValue, resultValue, Interpolate(state())));
    }
    void DefaultComplete() override { target().SetLocalRotation(resultValue); }
};

}  // namespace Orvane
