/*
 * Blends the world position in a straight line from the one read at construction to the target.
 * The start is not read again, so moves made by other code meanwhile are overwritten on the next
 * tick.
 */
#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// World position to a target.
class TweenCaseTransfomPosition final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomPosition(Engine::Transform& tweenObject, const Engine::Vector3& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.position();
    }
    void Invoke(float) override { target().SetPosition(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { target().SetPosition(resultValue); }
};

}  // namespace Orvane
