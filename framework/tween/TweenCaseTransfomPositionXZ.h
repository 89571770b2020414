#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// x and z of the world position (the vector's x and y); the current height is kept.
class TweenCaseTransfomPositionXZ final : public TweenCaseFunction<Engine::Transform, Engine::Vector2> {
public:
    TweenCaseTransfomPositionXZ(Engine::Transform& tweenObject, float resultValueX, float resultValueZ)
        : TweenCaseFunction(tweenObject, Engine::Vector2(resultValueX, resultValueZ)) {
        const Engine::Vector3 p = tweenObject.position();
        startValue = Engine::Vector2(p.x, p.z);
    }
    void Invoke(float) override { Write(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { Write(resultValue); }

private:
    void Write(const Engine::Vector2& xz) {
        Engine::Vector3 p = target().position();
        target().SetPosition(Engine::Vector3(xz.x, p.y, xz.y));
    }
};

}  // namespace Orvane
