#pragma once
#include <cstdint>

namespace Orvane::Kelporia {

// The kinds of task; the number is what the save keeps.
enum class TaskType : std::int32_t { CollectMoney = 1 };

}  // namespace Orvane::Kelporia
