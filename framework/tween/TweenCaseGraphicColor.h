/*
 * Blends all four channels of an image's or text's colour, alpha included, from the colour read at
 * construction to the target.
 */
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenCaseColor.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// An interface graphic's colour to a target colour.
template <class TGraphic>
class TweenCaseGraphicColor final : public TweenCaseFunction<TGraphic, Engine::Color> {
    using Base = TweenCaseFunction<TGraphic, Engine::Color>;

public:
    TweenCaseGraphicColor(TGraphic& tweenObject, const Engine::Color& resultValue) : Base(tweenObject, resultValue) {
        // Members of the base need this-> because the base depends on the template parameter.
        this->startValue = tweenObject.color();
    }
    // Red from 0.2 to 0.6 at eased progress 0.5 becomes 0.4, and the other channels follow alike.
    void Invoke(float) override {
        this->target().SetColor(LerpColorUnclamped(this->startValue, this->resultValue, this->Interpolate(this->state())));
    }
    void DefaultComplete() override { this->target().SetColor(this->resultValue); }
};

using TweenCaseImageColor = TweenCaseGraphicColor<Engine::Image>;
using TweenCaseTextColor = TweenCaseGraphicColor<Engine::Text>;

}  // namespace Orvane
