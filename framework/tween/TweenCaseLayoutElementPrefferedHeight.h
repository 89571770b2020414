/*
 * Moves a layout element's preferred height from its value at construction to a target, weighted
 * by eased progress.
 */
#pragma once
#include "engine/ui/LayoutElement.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// A layout element's preferred height, canvas units.
class TweenCaseLayoutElementPrefferedHeight final : public TweenCaseFunction<Engine::LayoutElement, float> {
public:
    TweenCaseLayoutElementPrefferedHeight(Engine::LayoutElement& tweenObject, float resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        // Read once here, so height changes made between construction and the first tick do not
        // shift the start.
        startValue = tweenObject.preferredHeight();
    }
    void Invoke(float) override {
        target().SetPreferredHeight(startValue + (resultValue - startValue) * Interpolate(state()));
    }
    void DefaultComplete() override { target().SetPreferredHeight(resultValue); }
};

}  // namespace Orvane
