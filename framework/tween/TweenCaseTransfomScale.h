/*
 * Blends the local scale from the one read at construction to the target, component by component,
 * so a non-uniform scale can change its proportions on the way. Completion sets the target
 * exactly.
 */
#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Local scale to a target.
class TweenCaseTransfomScale final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomScale(Engine::Transform& tweenObject, const Engine::Vector3& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.localScale();
    }
    void Invoke(float) override { target().SetLocalScale(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { target().SetLocalScale(resultValue); }
};

}  // namespace Orvane
