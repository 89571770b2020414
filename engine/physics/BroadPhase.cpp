#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool OverlapOnOtherAxes(const Bounds& a, const Bounds& b, int axis) {
    for (int k = 0; k < 3; ++k) {
        if (k == axis) continue;
        if (std::fabs(a.center[k] - b.center[k]) > a.extents[k] + b.extents[k]) return false;
    }
    return true;
}

// The axis along which the box centres vary most.
int SweepAxis(std::span<const BroadPhase::Entry> entries) {
    Vector3 sum{0.0f};
    Vector3 sumSq{0.0f};
    for (const auto& e : entries) {
        sum += e.box.center;
        sumSq += e.box.center * e.box.center;
    }
    const float n = static_cast<float>(entries.size());
    const Vector3 variance = sumSq - sum * sum / n;
    int axis = 0;
    if (variance.y > variance[axis]) axis = 1;
    if (variance.z > variance[axis]) axis = 2;
    return axis;
}

}  // namespace

void BroadPhase::FindPairs(std::span<const Entry> entries, std::vector<Pair>& pairs) {
    pairs.clear();
    if (entries.size() < 2) return;
    const int axis = SweepAxis(entries);
    triggers_.clear();
    solids_.clear();
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const Bounds& b = entries[i].box;
        Interval iv{b.center[axis] - b.extents[axis], b.center[axis] + b.extents[axis], i};
        (entries[i].trigger ? triggers_ : solids_).push_back(iv);
    }
    auto byMin = [](const Interval& a, const Interval& b) { return a.min < b.min || (a.min == b.min && a.index < b.index); };
    std::sort(triggers_.begin(), triggers_.end(), byMin);
    std::sort(solids_.begin(), solids_.end(), byMin);

    auto add = [&](std::uint32_t a, std::uint32_t b) {
        if (!OverlapOnOtherAxes(entries[a].box, entries[b].box, axis)) return;
        pairs.emplace_back(std::min(a, b), std::max(a, b));
    };

    // Trigger against trigger: each later-starting interval that begins before this one ends.
    for (std::size_t i = 0; i < triggers_.size(); ++i)
        for (std::size_t j = i + 1; j < triggers_.size() && triggers_[j].min <= triggers_[i].max; ++j)
            add(triggers_[i].index, triggers_[j].index);

    // Trigger against solid: walk both lists in order of start; whichever starts first scans
    // the other list for intervals that start before it ends.
    std::size_t t = 0;
    std::size_t s = 0;
    while (t < triggers_.size() && s < solids_.size()) {
        if (triggers_[t].min <= solids_[s].min) {
            for (std::size_t k = s; k < solids_.size() && solids_[k].min <= triggers_[t].max; ++k)
                add(triggers_[t].index, solids_[k].index);
            ++t;
        } else {
            for (std::size_t k = t; k < triggers_.size() && triggers_[k].min <= solids_[s].max; ++k)
                add(triggers_[k].index, solids_[s].index);
            ++s;
        }
    }
}

}  // namespace Engine
