#pragma once
#include "engine/time/Routine.h"

namespace Orvane::Kelporia {

// The squared distance (m²) under which the player counts as not having moved between frames.
inline constexpr float PLAYER_STAND_STILL_SQR_DISTANCE = 1e-10f;

// Ends on the first frame on which the player stands where he stood the frame before. The
// world offers open their window only once the player stops on them.
Engine::Routine WaitForPlayerToStandStill();

}  // namespace Orvane::Kelporia
