/*
 * Blends a single world coordinate, chosen at compile time by Axis, from its value at construction
 * to the target; the aliases at the end name the three choices.
 */
#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// One axis (0 x, 1 y, 2 z) of the world position; the other two follow whatever moves them.
template <int Axis>
class TweenCaseTransfomPositionAxis final : public TweenCaseFunction<Engine::Transform, float> {
public:
    TweenCaseTransfomPositionAxis(Engine::Transform& tweenObject, float resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.position()[Axis];
    }
    void Invoke(float) override { Write(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { Write(resultValue); }

private:
    // Takes the other two coordinates from the position as it is now. Cached ones would undo what
    // a case on another axis, or other code, has moved since.
    void Write(float value) {
        Engine::Vector3 p = target().position();
        p[Axis] = value;
        target().SetPosition(p);
    }
};

using TweenCaseTransfomPositionX = TweenCaseTransfomPositionAxis<0>;
using TweenCaseTransfomPositionY = TweenCaseTransfomPositionAxis<1>;
using TweenCaseTransfomPositionZ = TweenCaseTransfomPositionAxis<2>;

}  // namespace Orvane
