#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "engine/physics/BroadPhase.h"

using namespace Engine;

namespace {

using Pair = BroadPhase::Pair;

std::vector<Pair> BruteForce(const std::vector<BroadPhase::Entry>& entries) {
    std::vector<Pair> out;
    for (std::uint32_t i = 0; i < entries.size(); ++i)
        for (std::uint32_t j = i + 1; j < entries.size(); ++j)
            if ((entries[i].trigger || entries[j].trigger) && entries[i].box.Intersects(entries[j].box))
                out.emplace_back(i, j);
    return out;
}

std::vector<Pair> Sorted(std::vector<Pair> v) {
    std::sort(v.begin(), v.end());
    return v;
}

struct SceneCase {
    const char* name;
    Vector3 spread;     // half size of the area the boxes are scattered in, metres
    float maxExtent;    // largest half size of a box, metres
    float triggerShare; // 0..1
    int count;
};

class BroadPhaseScenes : public ::testing::TestWithParam<SceneCase> {};

// Scattered boxes, coincident starts, a spread on one axis only: the sweep must find exactly
// the overlapping pairs with a trigger, each once, whatever axis it picks.
TEST_P(BroadPhaseScenes, FindsExactlyTheOverlappingPairsWithATrigger) {
    const SceneCase& c = GetParam();
    std::mt19937 rng(7);
    auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<BroadPhase::Entry> entries;
    for (int i = 0; i < c.count; ++i) {
        BroadPhase::Entry e;
        e.box.center = {uni(-c.spread.x, c.spread.x), uni(-c.spread.y, c.spread.y), uni(-c.spread.z, c.spread.z)};
        e.box.extents = {uni(0.0f, c.maxExtent), uni(0.0f, c.maxExtent), uni(0.0f, c.maxExtent)};
        e.trigger = uni(0, 1) < c.triggerShare;
        entries.push_back(e);
    }
    // A few exact duplicates, so that equal starts occur in and across both lists.
    for (int i = 0; i < 6 && i < c.count; ++i) {
        BroadPhase::Entry copy = entries[static_cast<std::size_t>(i)];
        copy.trigger = i % 2 == 0;
        entries.push_back(copy);
    }
    BroadPhase bp;
    std::vector<Pair> pairs;
    bp.FindPairs(entries, pairs);
    EXPECT_EQ(Sorted(pairs), BruteForce(entries));
    // A second call reuses the scratch lists and gives the same answer.
    bp.FindPairs(entries, pairs);
    EXPECT_EQ(Sorted(pairs), BruteForce(entries));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BroadPhaseScenes,
    ::testing::Values(SceneCase{"Harbour", {60, 2, 40}, 3, 0.3f, 400},
                      SceneCase{"Crowded", {5, 5, 5}, 2, 0.5f, 200},
                      SceneCase{"AllTriggers", {20, 1, 20}, 2, 1.0f, 200},
                      SceneCase{"NoTriggers", {20, 1, 20}, 2, 0.0f, 200},
                      SceneCase{"AlongZOnly", {0, 0, 50}, 1, 0.4f, 300},
                      SceneCase{"FlatPoints", {10, 0, 10}, 0, 0.5f, 100}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

// Boxes far larger than the rest (a quay floor, a wide zone) and boxes that are not numbers or
// stretch without end stay out of the grid; their pairs must still be found exactly once.
TEST(BroadPhase, LargeAndNonFiniteBoxesAmongSmallOnes) {
    std::mt19937 rng(3);
    auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<BroadPhase::Entry> entries;
    for (int i = 0; i < 300; ++i)
        entries.push_back({Bounds{{uni(-50, 50), uni(0, 2), uni(-50, 50)}, {uni(0.2f, 1.5f), 1, uni(0.2f, 1.5f)}}, uni(0, 1) < 0.3f});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    entries.push_back({Bounds{{0, -0.5f, 0}, {60, 0.5f, 60}}, false});   // the floor under everything
    entries.push_back({Bounds{{20, 1, -10}, {30, 2, 25}}, true});         // a wide zone
    entries.push_back({Bounds{{-20, 1, 10}, {25, 2, 30}}, true});         // another, overlapping it
    entries.push_back({Bounds{{0, 0, 0}, {inf, 1, 1}}, true});            // endless along x
    entries.push_back({Bounds{{nan, 0, 0}, {1, 1, 1}}, true});            // not a number: meets nothing
    entries.push_back({Bounds{{5, 1, 5}, {0, 0, 0}}, true});              // a point
    BroadPhase bp;
    std::vector<Pair> pairs;
    bp.FindPairs(entries, pairs);
    EXPECT_EQ(Sorted(pairs), BruteForce(entries));
}

TEST(BroadPhase, SmallInputs) {
    BroadPhase bp;
    std::vector<Pair> pairs{{1, 2}};
    bp.FindPairs({}, pairs);
    EXPECT_TRUE(pairs.empty());
    std::vector<BroadPhase::Entry> one{{Bounds{{0, 0, 0}, {1, 1, 1}}, true}};
    bp.FindPairs(one, pairs);
    EXPECT_TRUE(pairs.empty());
}

}  // namespace
