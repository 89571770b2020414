#pragma once
#include "framework/tween/TweenCallbacks.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// Per-component blend of two colours; t is not limited, so overshooting curves overshoot.
inline Engine::Color LerpColorUnclamped(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Passes an eased colour, per component, to a callback.
class TweenCaseColor final : public TweenCase {
public:
    TweenCaseColor(Engine::Color startValue, Engine::Color resultValue, TweenColorCallback callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

    bool Validate() override { return true; }
    void Invoke(float) override {
        if (callback) callback(LerpColorUnclamped(startValue, resultValue, Interpolate(state())));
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
