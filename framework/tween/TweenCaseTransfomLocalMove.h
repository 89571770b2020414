/*
 * Blends the position relative to the parent from the one read at construction to the target. A
 * moving parent therefore carries the object along during the blend, and completion sets the exact
 * target.
 */
#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Local position to a target.
class TweenCaseTransfomLocalMove final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomLocalMove(Engine::Transform& tweenObject, const Engine::Vector3& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.localPosition();
    }
    void Invoke(float) override {
        target().SetLocalPosition(startValue + (resultValue - startValue) * Interpolate(state()));
    }
    void DefaultComplete() override { target().SetLocalPosition(resultValue); }
};

}  // namespace Orvane
