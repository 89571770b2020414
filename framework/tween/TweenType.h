#pragma once
#include <cstdint>

namespace Orvane {

// The list that ticks a tween case.
enum class TweenType : std::int32_t {
    Update = 0,       // every frame, with the frame's time step
    FixedUpdate = 1,  // every physics step, with the fixed step
    LateUpdate = 2,   // after every frame, with the frame's time step
};

}  // namespace Orvane
