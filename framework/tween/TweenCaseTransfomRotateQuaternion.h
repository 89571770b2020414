#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Normalised linear blend of two rotations along the shorter arc; t is not limited, so
// overshooting curves overshoot the rotation.
inline Engine::Quaternion LerpRotationUnclamped(const Engine::Quaternion& a, Engine::Quaternion b, float t) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    const Engine::Quaternion q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                               a.z + (b.z - a.z) * t);
    const float len = glm::length(q);
    return len > 1e-6f ? q / len : b;
}

// World rotation to a target rotation.
class TweenCaseTransfomRotateQuaternion final : public TweenCaseFunction<Engine::Transform, Engine::Quaternion> {
public:
    TweenCaseTransfomRotateQuaternion(Engine::Transform& tweenObject, const Engine::Quaternion& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.rotation();
    }
    void Invoke(float) override {
        target().SetRotation(LerpRotationUnclamped(startValue, resultValue, Interpolate(state())));
    }
    void DefaultComplete() override { target().SetRotation(resultValue); }
};

}  // namespace Orvane
