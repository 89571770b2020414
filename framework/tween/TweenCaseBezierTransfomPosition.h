#pragma once
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/core/Bezier.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// The two key points of an arc from `from` to `to`: each end lifted by `upOffset`, moved
// sideways by `rightOffset` and along the travel by a random amount in [-2, 2].
inline void TweenBezierKeyPoints(const Engine::Vector3& from, const Engine::Vector3& to, float upOffset,
                                 float rightOffset, Engine::Vector3& keyPoint1, Engine::Vector3& keyPoint2) {
    const Engine::Vector3 travel = to - from;
    const float len = glm::length(travel);
    Engine::Vector3 direction(0.0f);
    Engine::Quaternion turn(1.0f, 0.0f, 0.0f, 0.0f);
    if (len > 1e-5f) {
        direction = travel / len;
        turn = glm::rotation(Engine::Math::Forward, direction);
    }
    const Engine::Vector3 side = turn * Engine::Math::Right;
    const Engine::Vector3 lift = Engine::Math::Up * upOffset + side * rightOffset;
    keyPoint1 = from + lift + direction * Engine::Random::Range(-2.0f, 2.0f);
    keyPoint2 = to + lift + direction * Engine::Random::Range(-2.0f, 2.0f);
}

// World position along an arc to a target.
class TweenCaseBezierTransfomPosition final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseBezierTransfomPosition(Engine::Transform& tweenObject, const Engine::Vector3& resultValue, float upOffset,
                                    float rightOffset)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.position();
        TweenBezierKeyPoints(startValue, resultValue, upOffset, rightOffset, keyPoint1, keyPoint2);
    }
    void Invoke(float) override {
        target().SetPosition(Bezier::EvaluateCubic(startValue, keyPoint1, keyPoint2, resultValue, Interpolate(state())));
    }
    void DefaultComplete() override { target().SetPosition(resultValue); }

    Engine::Vector3 keyPoint1{0.0f};
    Engine::Vector3 keyPoint2{0.0f};
};

}  // namespace Orvane
