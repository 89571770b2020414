/*
 * Animates just the alpha of an image or text, from the alpha read at construction to the target,
 * through one template for both.
 */
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// An interface graphic's alpha; its colour channels stay whatever they are at each tick.
template <class TGraphic>
class TweenCaseGraphicFade final : public TweenCaseFunction<TGraphic, float> {
    using Base = TweenCaseFunction<TGraphic, float>;

public:
    TweenCaseGraphicFade(TGraphic& tweenObject, float resultValue) : Base(tweenObject, resultValue) {
        // Keeps only the alpha, so a colour change made while the fade runs is not overwritten
        // from a stored start colour.
        this->startValue = tweenObject.color().a;
    }
    void Invoke(float) override {
        this->target().SetAlpha(this->startValue +
                                (this->resultValue - this->startValue) * this->Interpolate(this->state()));
    }
    // Ends on the exact target, whatever the easing returned last.
    void DefaultComplete() override { this->target().SetAlpha(this->resultValue); }
};

using TweenCaseImageFade = TweenCaseGraphicFade<Engine::Image>;
using TweenCaseTextFade = TweenCaseGraphicFade<Engine::Text>;

}  // namespace Orvane
