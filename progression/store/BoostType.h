#pragma once
#include <cstdint>

namespace Orvane::Kelporia {

// What a skin improves while it is selected.
enum class BoostType : std::int32_t {
    None = 0,
    SpeedBoost = 1,
    WorkersSpeed = 2,
    IncomeBoost = 3,
    StackSizeBoost = 4,
};

}  // namespace Orvane::Kelporia
