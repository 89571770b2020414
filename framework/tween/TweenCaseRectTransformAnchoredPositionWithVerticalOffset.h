#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// An anchored position to a target whose height is scaled along the way by a curve over the
// progress: y = start.y + (result.y * verticalOffset(state) - start.y) * e.
class TweenCaseRectTransformAnchoredPositionWithVerticalOffset final
    : public TweenCaseFunction<Engine::RectTransform, Engine::Vector2> {
public:
    TweenCaseRectTransformAnchoredPositionWithVerticalOffset(Engine::RectTransform& tweenObject,
                                                             const Engine::Vector2& resultValue,
                                                             Engine::AnimationCurve verticalOffset)
        : TweenCaseFunction(tweenObject, resultValue), verticalOffset(std::move(verticalOffset)) {
        startValue = tweenObject.anchoredPosition();
    }
    void Invoke(float) override {
        const float e = Interpolate(state());
        const float x = startValue.x + (resultValue.x - startValue.x) * e;
        const float y = startValue.y + (resultValue.y * verticalOffset.Evaluate(state()) - startValue.y) * e;
        target().SetAnchoredPosition({x, y});
    }
    void DefaultComplete() override { target().SetAnchoredPosition(resultValue); }

    Engine::AnimationCurve verticalOffset;
};

}  // namespace Orvane
