#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Bounds.h"

namespace Engine {

// Finds the pairs of world boxes that overlap and have a trigger on at least one side, with a
// uniform grid over the two axes along which the boxes spread most. Triggers are entered in the
// cells they cover; every box then looks in its own cells, so two solid boxes are never
// compared. A pair that shares several cells is reported from one of them only: the cell of the
// lower corner of the two boxes' overlap. The cell size follows the boxes (the median sizes), so
// at a steady density the cost per box stays the same however many there are. The cells are a
// plain table over the boxes' span, or hashed when the boxes lie too far apart for one; each
// cell's triggers lie together, with their boxes, so that a look into a cell reads one place.
// Boxes much larger than a cell (floors, wide zones) stay out of the grid and are tested
// against every box; so are boxes that are not finite.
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
    struct CellRange {
        std::int32_t u0, v0, u1, v1;  // inclusive
    };
    struct Slot {
        std::uint64_t key;  // the cell, or kEmpty
        std::uint32_t id;   // its place in the cell tables
    };
    // A trigger in one of its cells.
    struct Item {
        Vector3 min;
        Vector3 max;
        std::uint32_t index;  // entry index
        std::int32_t u0, v0;  // its first cell
    };

    void PlanGrid(std::span<const Entry> entries);
    CellRange CellsOf(const Bounds& box) const;
    std::int32_t CellOf(float x) const;
    // The cell's place in the tables; with `add`, a hashed cell not seen yet gets one, else kEnd.
    std::uint32_t CellId(std::int32_t u, std::int32_t v, bool add);

    int u_ = 0;  // the grid's two axes
    int v_ = 2;
    float inverseCell_ = 1.0f;
    bool dense_ = true;  // every cell of the boxes' span has its place, else the used ones are hashed
    std::int32_t minU_ = 0;
    std::int32_t minV_ = 0;
    std::int64_t dimV_ = 1;
    std::uint32_t hashedCells_ = 0;
    std::uint64_t slotMask_ = 0;
    // Scratch, kept between steps so that a step does not allocate.
    std::vector<std::uint32_t> gridded_;
    std::vector<std::uint32_t> large_;
    std::vector<CellRange> ranges_;  // per entry, for the gridded ones
    std::vector<float> sizes_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> start_;  // per cell: its first item; one more at the end
    std::vector<Item> items_;           // the triggers, cell by cell
};

}  // namespace Engine
