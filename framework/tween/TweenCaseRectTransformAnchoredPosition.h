/*
 * Moves an interface rectangle's anchored position in a straight line from where it was at
 * construction to a target.
 */
#pragma once
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// An interface rectangle's anchored position, in the parent's units.
class TweenCaseRectTransformAnchoredPosition final : public TweenCaseFunction<Engine::RectTransform, Engine::Vector2> {
public:
    TweenCaseRectTransformAnchoredPosition(Engine::RectTransform& tweenObject, const Engine::Vector2& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.anchoredPosition();
    }
    void Invoke(float) override {
        // Both axes share one weight: from (0, 0) to (100, -40), an eased progress of 0.5 gives
        // (50, -20).
        target().SetAnchoredPosition(startValue + (resultValue - startValue) * Interpolate(state()));
    }
    void DefaultComplete() override { target().SetAnchoredPosition(resultValue); }
};

}  // namespace Orvane
