#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {
namespace {

constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
constexpr std::uint32_t kEnd = ~std::uint32_t{0};
constexpr std::int64_t kMaxCellsPerBox = 64;  // beyond this a box is tested against every box
constexpr float kCellLimit = 1 << 30;         // cell coordinates stay within 32 bits

bool Finite(const Bounds& b) {
    return std::isfinite(b.center.x) && std::isfinite(b.center.y) && std::isfinite(b.center.z) &&
           std::isfinite(b.extents.x) && std::isfinite(b.extents.y) && std::isfinite(b.extents.z);
}

// Overlap from the boxes' faces, computed as the cell ranges are, so that two boxes that meet
// always share the cell of their overlap's corner. Touching faces count; a box that is not a
// number meets nothing.
bool Meet(const Vector3& minA, const Vector3& maxA, const Vector3& minB, const Vector3& maxB) {
    return minA.x <= maxB.x && minB.x <= maxA.x && minA.y <= maxB.y && minB.y <= maxA.y && minA.z <= maxB.z &&
           minB.z <= maxA.z;
}

bool Meet(const Bounds& a, const Bounds& b) {
    return Meet(a.center - a.extents, a.center + a.extents, b.center - b.extents, b.center + b.extents);
}

std::uint64_t CellKey(std::int32_t u, std::int32_t v) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(u)) << 32) | static_cast<std::uint32_t>(v);
}

std::uint64_t Mix(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

}  // namespace

std::int32_t BroadPhase::CellOf(float x) const {
    return static_cast<std::int32_t>(std::clamp(std::floor(x * inverseCell_), -kCellLimit, kCellLimit));
}

BroadPhase::CellRange BroadPhase::CellsOf(const Bounds& b) const {
    return {CellOf(b.center[u_] - b.extents[u_]), CellOf(b.center[v_] - b.extents[v_]),
            CellOf(b.center[u_] + b.extents[u_]), CellOf(b.center[v_] + b.extents[v_])};
}

// The grid's axes are the two along which the box centres vary most; its cell is the larger of
// the triggers' and the solids' median size on them.
void BroadPhase::PlanGrid(std::span<const Entry> entries) {
    Vector3 sum{0.0f};
    Vector3 sumSq{0.0f};
    std::size_t finite = 0;
    for (const auto& e : entries) {
        if (!Finite(e.box)) continue;
        sum += e.box.center;
        sumSq += e.box.center * e.box.center;
        ++finite;
    }
    const float n = static_cast<float>(std::max<std::size_t>(finite, 1));
    const Vector3 variance = sumSq - sum * sum / n;
    int least = 0;
    if (variance.y < variance[least]) least = 1;
    if (variance.z < variance[least]) least = 2;
    u_ = least == 0 ? 1 : 0;
    v_ = least == 2 ? 1 : 2;

    // The larger of the triggers' and the solids' median size: triggers then cover a few cells
    // each, and a solid looks in a few.
    auto median = [](std::vector<float>& v) {
        if (v.empty()) return 0.0f;
        auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
        std::nth_element(v.begin(), mid, v.end());
        return *mid;
    };
    float cell = 0.0f;
    for (bool triggers : {true, false}) {
        sizes_.clear();
        for (const auto& e : entries)
            if (e.trigger == triggers && Finite(e.box)) sizes_.push_back(2.0f * std::max(e.box.extents[u_], e.box.extents[v_]));
        cell = std::max(cell, median(sizes_));
    }
    if (!(cell > 0.0f)) {
        // Points: a cell that holds a few of them on average.
        const float spread = std::sqrt(std::max(variance[u_], 0.0f) + std::max(variance[v_], 0.0f));
        cell = spread > 0.0f ? 4.0f * spread / std::sqrt(n) : 1.0f;
    }
    inverseCell_ = 1.0f / std::max(cell, 1e-6f);
}

std::uint32_t BroadPhase::CellId(std::int32_t u, std::int32_t v, bool add) {
    if (dense_) return static_cast<std::uint32_t>(std::int64_t{u - minU_} * dimV_ + (v - minV_));
    const std::uint64_t key = CellKey(u, v);
    for (std::uint64_t i = Mix(key) & slotMask_;; i = (i + 1) & slotMask_) {
        Slot& slot = slots_[i];
        if (slot.key == key) return slot.id;
        if (slot.key == kEmpty) {
            if (!add) return kEnd;
            slot = {key, hashedCells_++};
            return slot.id;
        }
    }
}

void BroadPhase::FindPairs(std::span<const Entry> entries, std::vector<Pair>& pairs) {
    pairs.clear();
    if (entries.size() < 2) return;
    if (std::none_of(entries.begin(), entries.end(), [](const Entry& e) { return e.trigger; })) return;
    PlanGrid(entries);

    gridded_.clear();
    large_.clear();
    ranges_.resize(entries.size());
    std::size_t insertions = 0;
    std::int32_t maxU = 0;
    std::int32_t maxV = 0;
    minU_ = minV_ = 0;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const Bounds& b = entries[i].box;
        if (!Finite(b)) {
            large_.push_back(i);
            continue;
        }
        const CellRange r = CellsOf(b);
        const std::int64_t cells = (std::int64_t{r.u1} - r.u0 + 1) * (std::int64_t{r.v1} - r.v0 + 1);
        if (cells > kMaxCellsPerBox) {
            large_.push_back(i);
            continue;
        }
        ranges_[i] = r;
        if (gridded_.empty()) minU_ = r.u0, minV_ = r.v0, maxU = r.u1, maxV = r.v1;
        minU_ = std::min(minU_, r.u0);
        minV_ = std::min(minV_, r.v0);
        maxU = std::max(maxU, r.u1);
        maxV = std::max(maxV, r.v1);
        gridded_.push_back(i);
        if (entries[i].trigger) insertions += static_cast<std::size_t>(cells);
    }

    // A table of every cell when the boxes lie close enough together for one (the usual level),
    // else an open-addressing table of the cells used, at most half full.
    dimV_ = std::int64_t{maxV} - minV_ + 1;
    const std::int64_t span = (std::int64_t{maxU} - minU_ + 1) * dimV_;
    dense_ = span <= 4 * static_cast<std::int64_t>(entries.size()) + 4096;
    if (!dense_) {
        const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, 2 * insertions));
        slots_.assign(capacity, Slot{kEmpty, kEnd});
        slotMask_ = capacity - 1;
        hashedCells_ = 0;
    }
    // The triggers, cell by cell: count each cell's, then place them.
    start_.assign(dense_ ? static_cast<std::size_t>(span) + 1 : insertions + 1, 0);
    for (std::uint32_t i : gridded_) {
        if (!entries[i].trigger) continue;
        const CellRange& r = ranges_[i];
        for (std::int32_t u = r.u0; u <= r.u1; ++u)
            for (std::int32_t v = r.v0; v <= r.v1; ++v) ++start_[CellId(u, v, true) + 1];
    }
    for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    items_.resize(insertions);
    for (std::uint32_t i : gridded_) {
        if (!entries[i].trigger) continue;
        const Bounds& b = entries[i].box;
        const CellRange& r = ranges_[i];
        const Item item{b.center - b.extents, b.center + b.extents, i, r.u0, r.v0};
        for (std::int32_t u = r.u0; u <= r.u1; ++u)
            for (std::int32_t v = r.v0; v <= r.v1; ++v) items_[start_[CellId(u, v, false)]++] = item;
    }
    // Each cell's end is now where the next begins: shift back to starts.
    for (std::size_t c = start_.size() - 1; c > 0; --c) start_[c] = start_[c - 1];
    start_[0] = 0;

    auto add = [&](std::uint32_t a, std::uint32_t b) { pairs.emplace_back(std::min(a, b), std::max(a, b)); };

    // Every gridded box against the triggers of its cells. A pair sharing several cells counts in
    // the one holding the lower corner of their overlap; two triggers meet from the lower index.
    for (std::uint32_t i : gridded_) {
        const Bounds& box = entries[i].box;
        const Vector3 lo = box.center - box.extents;
        const Vector3 hi = box.center + box.extents;
        const bool trigger = entries[i].trigger;
        const CellRange& r = ranges_[i];
        for (std::int32_t u = r.u0; u <= r.u1; ++u) {
            for (std::int32_t v = r.v0; v <= r.v1; ++v) {
                const std::uint32_t cell = CellId(u, v, false);
                if (cell == kEnd) continue;
                for (std::uint32_t k = start_[cell], end = start_[cell + 1]; k < end; ++k) {
                    const Item& t = items_[k];
                    if (trigger && t.index <= i) continue;
                    if (!Meet(lo, hi, t.min, t.max)) continue;
                    if (u != std::max(r.u0, t.u0) || v != std::max(r.v0, t.v0)) continue;
                    add(i, t.index);
                }
            }
        }
    }
    // The boxes outside the grid against every box; two of them meet once.
    for (std::size_t k = 0; k < large_.size(); ++k) {
        const std::uint32_t i = large_[k];
        const Bounds& box = entries[i].box;
        const bool trigger = entries[i].trigger;
        for (std::uint32_t j : gridded_)
            if ((trigger || entries[j].trigger) && Meet(box, entries[j].box)) add(i, j);
        for (std::size_t m = k + 1; m < large_.size(); ++m) {
            const std::uint32_t j = large_[m];
            if ((trigger || entries[j].trigger) && Meet(box, entries[j].box)) add(i, j);
        }
    }
}

}  // namespace Engine
