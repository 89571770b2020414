#pragma once
#include <cstdint>

namespace Orvane::Kelporia {

// The virtual cameras of the rig.
enum class CameraType : std::int32_t {
    Main = 0,
    Tutorial = 1,
    Entrance = 2,
    Fishing = 3,
};

}  // namespace Orvane::Kelporia
