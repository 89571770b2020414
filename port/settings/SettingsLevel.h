#pragma once
#include <cstdint>

namespace Orvane::Kelporia {

// The graphics tier. The value is also the index of the engine quality level it applies, so the
// project's quality levels are ordered Low, Middle, High, Fishing.
enum class SettingsLevel : std::int32_t { None = -1, Low = 0, Middle = 1, High = 2, Fishing = 3 };

}  // namespace Orvane::Kelporia
