#pragma once
#include "framework/tween/TweenCallbacks.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// Passes an eased value between two numbers to a callback; overshooting curves overshoot it.
class TweenCaseFloat final : public TweenCase {
public:
    TweenCaseFloat(float startValue, float resultValue, TweenFloatCallback callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

    bool Validate() override { return true; }
    void Invoke(float) override {
        if (callback) callback(startValue + (resultValue - startValue) * Interpolate(state()));
    }
    void DefaultComplete() override {
        if (callback) callback(resultValue);
    }

    float startValue;
    float resultValue;
    TweenFloatCallback callback;

protected:
    void ReleaseCallbacks() override { callback = nullptr; }
};

}  // namespace Orvane
