/*
 * Moves an image's fill amount from its value at construction to a target, weighted by eased
 * progress.
 */
#pragma once
#include "engine/ui/Image.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// An image's fill amount (0 to 1).
class TweenCaseImageFill final : public TweenCaseFunction<Engine::Image, float> {
public:
    TweenCaseImageFill(Engine::Image& tweenObject, float resultValue) : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.fillAmount();
    }
    // From 0.2 to 1, an eased progress of 0.5 sets 0.6; nothing clamps it here.
    void Invoke(float) override { target().SetFillAmount(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { target().SetFillAmount(resultValue); }
};

}  // namespace Orvane
