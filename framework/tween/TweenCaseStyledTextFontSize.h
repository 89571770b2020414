#pragma once
#include "engine/ui/Text.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// A text's font size blended as a float (the game's styled texts); the whole-size blend is
// TweenCaseTextFontSize.
class TweenCaseStyledTextFontSize final : public TweenCaseFunction<Engine::Text, float> {
public:
    TweenCaseStyledTextFontSize(Engine::Text& tweenObject, float resultValue) : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.fontSize();
    }
    void Invoke(float) override { target().SetFontSize(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { target().SetFontSize(resultValue); }
};

}  // namespace Orvane
