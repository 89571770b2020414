/*
 * Blends a single component of the local position, chosen at compile time, and leaves the other
 * two to other code. Both the tick and completion go through Write.
 */
#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// One axis (0 x, 1 y, 2 z) of the local position.
template <int Axis>
class TweenCaseTransfomLocalPositionAxis final : public TweenCaseFunction<Engine::Transform, float> {
public:
    TweenCaseTransfomLocalPositionAxis(Engine::Transform& tweenObject, float resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.localPosition()[Axis];
    }
    void Invoke(float) override { Write(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { Write(resultValue); }

private:
    // Reads the position afresh before changing one component, so the X, Y and Z cases can run on
    // one transform together without undoing one another.
    void Write(float value) {
        Engine::Vector3 p = target().localPosition();
        p[Axis] = value;
        target().SetLocalPosition(p);
    }
};

using TweenCaseTransfomLocalPositionX = TweenCaseTransfomLocalPositionAxis<0>;
using TweenCaseTransfomLocalPositionY = TweenCaseTransfomLocalPositionAxis<1>;
using TweenCaseTransfomLocalPositionZ = TweenCaseTransfomLocalPositionAxis<2>;

}  // namespace Orvane
