#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace Orvane {

class TweenCaseCondition;

using TweenFloatCallback = std::function<void(float)>;
using TweenColorCallback = std::function<void(Engine::Color)>;
// Called every tick with its case; the callback decides when to Complete or Kill it.
using TweenConditionCallback = std::function<void(TweenCaseCondition&)>;

}  // namespace Orvane
