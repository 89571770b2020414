/*
 * Stretches an object along one axis, from the scale read at construction to the target, and
 * leaves the other two components alone.
 */
#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// One axis (0 x, 1 y, 2 z) of the local scale.
template <int Axis>
class TweenCaseTransfomScaleAxis final : public TweenCaseFunction<Engine::Transform, float> {
public:
    TweenCaseTransfomScaleAxis(Engine::Transform& tweenObject, float resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.localScale()[Axis];
    }
    void Invoke(float) override { Write(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { Write(resultValue); }

private:
    // The current scale is read back first, so cases on different axes can share a transform. A
    // TweenCaseTransfomScale beside them would overwrite all three.
    void Write(float value) {
        Engine::Vector3 s = target().localScale();
        s[Axis] = value;
        target().SetLocalScale(s);
    }
};

using TweenCaseTransfomScaleX = TweenCaseTransfomScaleAxis<0>;
using TweenCaseTransfomScaleY = TweenCaseTransfomScaleAxis<1>;
using TweenCaseTransfomScaleZ = TweenCaseTransfomScaleAxis<2>;

}  // namespace Orvane
