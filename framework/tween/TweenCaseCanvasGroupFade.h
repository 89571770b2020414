/*
 * Moves a canvas group's alpha from its value at construction to a target, weighted by eased
 * progress.
 */
#pragma once
#include "engine/ui/CanvasGroup.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// A canvas group's alpha (0 to 1).
class TweenCaseCanvasGroupFade final : public TweenCaseFunction<Engine::CanvasGroup, float> {
public:
    TweenCaseCanvasGroupFade(Engine::CanvasGroup& tweenObject, float resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.alpha();
    }
    // Fading 1 to 0, an eased progress of 0.25 sets 0.75; the result is not clamped here.
    void Invoke(float) override { target().SetAlpha(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { target().SetAlpha(resultValue); }
};

}  // namespace Orvane
