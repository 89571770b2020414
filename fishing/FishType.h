#pragma once
#include <array>
#include <string>

namespace Orvane::Kelporia::Fishing {

// The kinds of catch. The values are map keys and name the kinds' pools.
enum class FishType {
    None = 0,
    Fish1 = 1,
    Fish2 = 2,
    Fish3 = 3,
    Fish4 = 4,
    Fish5 = 5,
    Boot = 101,  // junk: swims and bites like a fish, never asked for
};

// Every kind in declaration order, None included.
inline constexpr std::array<FishType, 7> FISH_TYPES = {FishType::None,  FishType::Fish1, FishType::Fish2,
                                                       FishType::Fish3, FishType::Fish4, FishType::Fish5,
                                                       FishType::Boot};

inline std::string FishTypeName(FishType type) {
    switch (type) {
        case FishType::None: return "None";
        case FishType::Fish1: return "Fish1";
        case FishType::Fish2: return "Fish2";
        case FishType::Fish3: return "Fish3";
        case FishType::Fish4: return "Fish4";
        case FishType::Fish5: return "Fish5";
        case FishType::Boot: return "Boot";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Orvane::Kelporia::Fishing
