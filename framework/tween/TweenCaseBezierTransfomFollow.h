#pragma once
#include "framework/tween/TweenCaseBezierTransfomPosition.h"

namespace Orvane {

// World position along an arc whose end is another transform's current position. The arc's key
// points are fixed from where the target was at the start. Ends silently if either is destroyed.
class TweenCaseBezierTransfomFollow final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseBezierTransfomFollow(Engine::Transform& tweenObject, Engine::Transform& toTransform, float upOffset,
                                  float rightOffset)
        : TweenCaseFunction(tweenObject, toTransform.position()),
          fromTransform(&tweenObject),
          toTransform(&toTransform),
          upOffset(upOffset),
          rightOffset(rightOffset) {
        startPosition = tweenObject.position();
        TweenBezierKeyPoints(startPosition, resultValue, upOffset, rightOffset, keyPoint1, keyPoint2);
    }
    bool Validate() override { return tweenObject.get() && toTransform.get(); }
    void Invoke(float) override {
        target().SetPosition(
            Bezier::EvaluateCubic(startPosition, keyPoint1, keyPoint2, toTransform->position(), Interpolate(state())));
    }
    void DefaultComplete() override { target().SetPosition(toTransform->position()); }

    Engine::Vector3 startPosition{0.0f};
    Engine::Handle<Engine::Transform> fromTransform;
    Engine::Handle<Engine::Transform> toTransform;
    Engine::Vector3 keyPoint1{0.0f};
    Engine::Vector3 keyPoint2{0.0f};
    float upOffset;     // metres
    float rightOffset;  // metres
};

}  // namespace Orvane
