#pragma once
#include <utility>
#include <vector>

#include "fishing/FishType.h"

namespace Orvane::Kelporia::Fishing {

// Counts of fish by kind, in the order the kinds were added (a request's order).
using FishCounts = std::vector<std::pair<FishType, int>>;

// The count of a kind (0 when the kind is not listed).
inline int CountOf(const FishCounts& counts, FishType type) {
    for (const auto& [kind, count] : counts)
        if (kind == type) return count;
    return 0;
}

}  // namespace Orvane::Kelporia::Fishing
