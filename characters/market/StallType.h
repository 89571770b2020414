#pragma once

namespace Orvane::Kelporia {

// What a stall sells: the market pier's fish, or the market place's converted kind.
enum class StallType { RawFish = 0, FishCan = 1 };

}  // namespace Orvane::Kelporia
