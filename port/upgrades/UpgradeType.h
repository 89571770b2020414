#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Orvane::Kelporia {

// The identifier of every upgrade. The names and values are data: scene objects are named
// after them ("{0}_L{1}_D{2}_N{3}") and save keys are made from them, so never rename or
// renumber one. The endings _L1_D1_N1 and so on name level, dock and number.
#define KELP_UPGRADE_TYPES(X)            \
    X(None, -1)                          \
    X(PlayerMoveSpeed, 10)               \
    X(PlayerCapacity, 11)                \
    X(PierWorkers_L1_D1_N1, 101)         \
    X(PierWorkers_L1_D2_N1, 102)         \
    X(PierWorkers_L1_D3_N1, 103)         \
    X(PierContainer_L1_D1_N1, 111)       \
    X(PierContainer_L1_D1_N2, 112)       \
    X(Boat_L1_D1_N1, 121)                \
    X(Boat_L1_D2_N1, 122)                \
    X(Boat_L1_D3_N1, 123)                \
    X(MarketStallRaw_L1_D2_N1, 131)      \
    X(MarketStall_L1_D2_N1, 141)         \
    X(MarketStall_L1_D2_N2, 142)         \
    X(MarketConverter_L1_D2_N1, 151)     \
    X(MarketWorkers_L1_D2_N1, 161)       \
    X(FoodPlace_L1_D3_N1, 171)           \
    X(FoodPlaceWorkers_L1_D3_N1, 181)    \
    X(FoodPlaceConverter_L1_D3_N1, 192)  \
    X(FishingRod_L1, 1010)               \
    X(Dev_Market1_3, -133)

enum class UpgradeType : std::int32_t {
#define KELP_UPGRADE_TYPE_MEMBER(name, value) name = value,
    KELP_UPGRADE_TYPES(KELP_UPGRADE_TYPE_MEMBER)
#undef KELP_UPGRADE_TYPE_MEMBER
};

inline constexpr std::pair<std::string_view, UpgradeType> kUpgradeTypeNames[] = {
#define KELP_UPGRADE_TYPE_ENTRY(name, value) {#name, UpgradeType::name},
    KELP_UPGRADE_TYPES(KELP_UPGRADE_TYPE_ENTRY)
#undef KELP_UPGRADE_TYPE_ENTRY
};

// The member's name ("Boat_L1_D1_N1"), or the number as text for a value that names no member.
inline std::string UpgradeTypeName(UpgradeType type) {
    for (const auto& [name, value] : kUpgradeTypeNames)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(type));
}
inline std::string ToString(UpgradeType type) { return UpgradeTypeName(type); }

// The member of that exact name.
inline std::optional<UpgradeType> ParseUpgradeType(std::string_view name) {
    for (const auto& [n, value] : kUpgradeTypeNames)
        if (n == name) return value;
    return std::nullopt;
}

}  // namespace Orvane::Kelporia
