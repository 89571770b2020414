#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Bounds.h"

namespace Engine {

// Finds the pairs of world boxes that overlap and have a trigger on at least one side, by
// sorting the boxes along the axis where they spread most and sweeping (sort and sweep).
// Triggers are swept against each other and against the solid boxes; two solid boxes are
// never compared, so large solid floors under many solid objects cost nothing. The cost is
// the sort plus the pairs that overlap along the sweep axis.
class BroadPhase {
public:
    struct Entry {
        Bounds box;
        bool trigger = false;
    };
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // indices into the entries, first < second

    // Replaces `pairs` with the candidate pairs, each once.
    void FindPairs(std::span<const Entry> entries, std::vector<Pair>& pairs);

private:
    struct Interval {
        float min;
        float max;
        std::uint32_t index;
    };
    std::vector<Interval> triggers_;  // scratch, kept between steps so a step does not allocate
    std::vector<Interval> solids_;
};

}  // namespace Engine
