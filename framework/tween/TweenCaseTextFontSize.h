/*
 * Steps a text's font size through whole numbers from the size at construction to the target.
 */
#pragma once
#include <cmath>

#include "engine/ui/Text.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// An interface text's font size, in whole sizes (the blend truncated towards zero).
class TweenCaseTextFontSize final : public TweenCaseFunction<Engine::Text, int> {
public:
    TweenCaseTextFontSize(Engine::Text& tweenObject, int resultValue) : TweenCaseFunction(tweenObject, resultValue) {
        // Drops any fraction: a text at 12.7 starts from 12.
        startValue = static_cast<int>(tweenObject.fontSize());
    }
    void Invoke(float) override {
        // From 10 to 15 at an eased 0.5 this is 12.5, which is set as 12.
        const float size = static_cast<float>(startValue) +
                           static_cast<float>(resultValue - startValue) * Interpolate(state());
        target().SetFontSize(std::trunc(size));
    }
    void DefaultComplete() override { target().SetFontSize(static_cast<float>(resultValue)); }
};

}  // namespace Orvane
