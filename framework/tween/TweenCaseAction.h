/*
 * Feeds a caller's function the two fixed end values and the eased progress, leaving the blending
 * to that function.
 */
#pragma once
#include <functional>

#include "framework/tween/TweenCase.h"

namespace Orvane {

// Hands start value, target and eased progress to an action every tick.
template <class TValue>
class TweenCaseAction final : public TweenCase {
public:
    using Action = std::function<void(const TValue& start, const TValue& result, float t)>;

    TweenCaseAction(Action action, TValue startValue, TValue resultValue)
        : action(std::move(action)), startValue(startValue), resultValue(resultValue) {}

    bool Validate() override { return true; }
    void Invoke(float) override {
        if (action) action(startValue, resultValue, Interpolate(state()));
    }
    // Passes exactly 1 instead of the eased value, so the action lands on its end whatever the
    // curve returns there.
    void DefaultComplete() override {
        if (action) action(startValue, resultValue, 1.0f);
    }

    Action action;
    TValue startValue;
    TValue resultValue;

protected:
    // Frees whatever the action captured; the null checks above cover the empty state.
    void ReleaseCallbacks() override { action = nullptr; }
};

}  // namespace Orvane
