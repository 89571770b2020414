/*
 * Blends the size delta in a straight line from the value read at construction to the target.
 * Completion writes the target itself, so the final size is exact even where the easing curve ends
 * off 1.
 */
#pragma once
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// An interface rectangle's size delta to a target size.
class TweenCaseRectTransformSizeScale final : public TweenCaseFunction<Engine::RectTransform, Engine::Vector2> {
public:
    TweenCaseRectTransformSizeScale(Engine::RectTransform& tweenObject, const Engine::Vector2& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.sizeDelta();
    }
    void Invoke(float) override { target().SetSizeDelta(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { target().SetSizeDelta(resultValue); }
};

}  // namespace Orvane
