#pragma once
#include "framework/tween/TweenCallbacks.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// Passes an eased colour, per component, to a callback.
class TweenCaseColor final : public TweenCase {
public:
    TweenCaseColor(Engine::Color startValue, Engine::Color resultValue, TweenColorCallback callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

    bool Validate() override { return true; }
    void Invoke(float) override {
        if (!callback) return;
        const float e = Interpolate(state());
        callback(Engine::Color(startValue.r + (resultValue.r - startValue.r) * e,
                               startValue.g + (resultValue.g - startValue.g) * e,
                               startValue.b + (resultValue.b - startValue.b) * e,
                               startValue.a + (resultValue.a - startValue.a) * e));
    }
    void DefaultComplete() override {
        if (callback) callback(resultValue);
    }

    Engine::Color startValue;
    Engine::Color resultValue;
    TweenColorCallback callback;

protected:
    void ReleaseCallbacks() override { callback = nullptr; }
};

}  // namespace Orvane
