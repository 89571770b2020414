#pragma once
#include <cstdint>

namespace Orvane::Kelporia {

// How the store previews the selected skin: its picture with a description, or its model.
enum class StoreViewMode : std::int32_t { View2D = 0, View3D = 1 };

}  // namespace Orvane::Kelporia
