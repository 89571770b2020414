#pragma once

namespace Orvane::Kelporia {

// The kind of a rewarded offer; each selects one content of the reward window.
enum class RVType {
    Seagull = 0,
    MoneyCan = 1,
    Hoverboard = 2,
    Coffee = 3,
    FishingHooks = 4,
    Fishing = 5,
};

}  // namespace Orvane::Kelporia
