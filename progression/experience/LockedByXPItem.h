#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Kelporia {

// The objects that an experience level unlocks. Named like scene objects
// ("{0}_L{1}_D{2}_N{3}"), so names and numbers are data: never change one.
#define KELP_LOCKED_BY_XP_ITEMS(X)    \
    X(None, 0)                        \
    X(FishPlace_L1_D1_N1, 101)        \
    X(Dock_L1_D1_N1, 110)             \
    X(Dock_L1_D2_N1, 111)             \
    X(Dock_L1_D3_N1, 112)             \
    X(Container_L1_D1_N2, 120)        \
    X(FishCanMarket_L1_D2_N1, 130)    \
    X(MarketTable_L1_D2_N2, 140)      \
    X(FoodPlaceTable_L1_D3_N2, 150)   \
    X(Level2, 200)                    \
    X(Level3, 300)

enum class LockedByXPItem : std::int32_t {
#define KELP_LOCKED_BY_XP_MEMBER(name, value) name = value,
    KELP_LOCKED_BY_XP_ITEMS(KELP_LOCKED_BY_XP_MEMBER)
#undef KELP_LOCKED_BY_XP_MEMBER
};

// The member's name, or its number as text for a value without one.
std::string LockedByXPItemName(LockedByXPItem item);
std::optional<LockedByXPItem> ParseLockedByXPItem(std::string_view name);

}  // namespace Orvane::Kelporia
