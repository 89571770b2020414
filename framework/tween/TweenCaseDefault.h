#pragma once
#include "framework/tween/TweenCase.h"

namespace Orvane {

// A case that only waits for its duration: the delayed call.
class TweenCaseDefault final : public TweenCase {
public:
    bool Validate() override { return true; }
    void Invoke(float) override {}
    void DefaultComplete() override {}
};

}  // namespace Orvane
