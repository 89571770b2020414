#pragma once
#include <cstdint>

namespace Orvane::Kelporia {

// Seated candidate or crew member at work.
enum class WorkerState : std::int32_t {
    Idle = 0,
    Working = 1,
};

// The two delivery loops of a worker; the food place alternates between them.
enum class WorkerLoop : std::int32_t {
    First = 0,
    Second = 1,
};

}  // namespace Orvane::Kelporia
