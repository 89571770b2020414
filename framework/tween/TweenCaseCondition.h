#pragma once
#include "framework/tween/TweenCallbacks.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// Calls back every tick until the callback completes or kills the case.
class TweenCaseCondition final : public TweenCase {
public:
    explicit TweenCaseCondition(TweenConditionCallback callback) : callback(std::move(callback)) {}

    bool Validate() override { return true; }
    void Invoke(float) override {
        if (callback) callback(*this);
    }
    void DefaultComplete() override {}

    TweenConditionCallback callback;

protected:
    void ReleaseCallbacks() override { callback = nullptr; }
};

}  // namespace Orvane
