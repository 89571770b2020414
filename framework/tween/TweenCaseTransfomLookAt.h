#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Turns from the start rotation to look from the current position at a point.
class TweenCaseTransfomLookAt final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomLookAt(Engine::Transform& tweenObject, const Engine::Vector3& point)
        : TweenCaseFunction(tweenObject, point) {
        startRotation = tweenObject.rotation();
    }
    void Invoke(float) override {
        Engine::Transform& t = target();
        const Engine::Quaternion look = Engine::Math::LookRotation(resultValue - t.position());
        t.SetRotation(Engine::Math::Slerp(startRotation, look, Interpolate(state())));
    }
    void DefaultComplete() override { target().LookAt(resultValue); }

    Engine::Quaternion startRotation;
};

}  // namespace Orvane
