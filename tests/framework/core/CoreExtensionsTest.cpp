/*
 * Exercises the free helpers for colours, collections, transforms and particle systems. The plain
 * tests work on values alone, while the transform and particle tests build objects in a fixture
 * world. Tests that involve chance seed the shared Random generator first, so their draws repeat
 * from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/CoreExtensions.h"
#include "tests/support/WorldFixture.h"

using namespace Orvane;
namespace CE = Orvane::CoreExtensions;
using Engine::Color;
using Engine::Random;
using Engine::Vector3;

TEST(CoreExtensions, ColourText) {
    // Channels are truncated to a byte, not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.999 * 255 =
    // 254.7 gives FE below.
    EXPECT_EQ(CE::ToHex(Color(1, 0.5f, 0, 1)), "#FF7F00");
    EXPECT_EQ(CE::ToHex(Color(2, -1, 0.999f, 0)), "#FF00FE");  // channels limited to 0..1
    // The argument type picks the overload: an int is an alpha out of 255, a float is the alpha
    // itself.
    EXPECT_FLOAT_EQ(CE::SetAlpha(Color::White(), 128).a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(CE::SetAlpha(Color::White(), 0.25f).a, 0.25f);
}

TEST(CoreExtensions, ShuffleIsUniformAndSkipsSingletons) {
    Random::InitState(11);
    std::vector<int> one{42};
    CE::Shuffle(one);
    // This is the first draw after the shuffle. It can equal the first draw of a freshly seeded
    // generator only if the shuffle left the state untouched.
    const auto next = Random::NextUInt();
    Random::InitState(11);
    EXPECT_EQ(Random::NextUInt(), next) << "a one-element shuffle must draw nothing";
    EXPECT_EQ(one, std::vector<int>{42});

    // Six orders of three elements, each about a sixth of the time.
    std::map<std::array<int, 3>, int> seen;
    const int runs = 60000;
    for (int i = 0; i < runs; ++i) {
        std::array<int, 3> a{0, 1, 2};
        CE::Shuffle(a);
        ++seen[a];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Each order is expected 10000 times, with a tolerance of 1000. The size check above catches
    // an order that never comes up, which this loop would not visit.
    for (auto& [order, n] : seen) EXPECT_NEAR(n, runs / 6, runs / 60);
}

TEST(CoreExtensions, CollectionHelpers) {
    std::vector<int> v{4, 8, 15, 16, 23, 42};
    EXPECT_TRUE(CE::IsInRange(v, 0));
    EXPECT_FALSE(CE::IsInRange(v, 6));
    EXPECT_FALSE(CE::IsInRange(v, -1));
    EXPECT_EQ(CE::IndexOf(v, 15), 2);
    EXPECT_EQ(CE::IndexOf(v, 7), -1);
    EXPECT_EQ(CE::Count(v, [](int x) { return x % 2 == 0; }), 4);
    EXPECT_EQ(CE::Last(v), 42);
    // The items add up to 108, and halving each gives 54.
    EXPECT_FLOAT_EQ(CE::Sum(v, [](int x) { return x * 0.5f; }), 54.0f);
    std::vector<int>* none = nullptr;
    std::vector<int> empty;
    EXPECT_TRUE(CE::IsNullOrEmpty(none));
    EXPECT_TRUE(CE::IsNullOrEmpty(&empty));
    EXPECT_THROW(CE::GetRandomItem(empty), std::out_of_range);
    EXPECT_THROW(CE::Last(empty), std::out_of_range);
    Random::InitState(2);
    for (int i = 0; i < 100; ++i) EXPECT_NE(CE::IndexOf(v, CE::GetRandomItem(v)), -1);
}

class CoreExtensionsTransform : public Engine::Testing::WorldTest {};

TEST_F(CoreExtensionsTransform, ResetLocalAndGlobal) {
    auto* parent = Create("Parent");
    parent->transform().SetPosition({5, 0, 0});
    parent->transform().SetLocalScale(Vector3{2});
    auto* child = Create("Child", &parent->transform());
    child->transform().SetLocalPosition({1, 2, 3});
    child->transform().SetLocalScale(Vector3{3});

    CE::ResetLocal(child->transform());
    // The local position is now zero, so the child sits at its parent's world position.
    EXPECT_EQ(child->transform().position(), Vector3(5, 0, 0));
    EXPECT_EQ(child->transform().localScale(), Vector3(1));

    child->transform().SetLocalPosition({1, 2, 3});
    CE::ResetGlobal(child->transform());
    // World zero is local (-2.5, 0, 0) under a parent at x = 5 with scale 2, hence the tolerance
    // for the conversion. The scale is still reset locally, so the child keeps the parent's factor
    // of 2 in the world.
    EXPECT_NEAR(glm::length(child->transform().position()), 0.0f, 1e-5f);
    EXPECT_EQ(child->transform().localScale(), Vector3(1));
}

TEST_F(CoreExtensionsTransform, PoofStartsAStoppedSystem) {
    auto* go = Create("Effect");
    auto* ps = go->AddComponent<Engine::ParticleSystem>();
    ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Without this precondition the final check could pass on a system that was running all along.
    ASSERT_FALSE(ps->isPlaying());
    CE::Poof(*ps);
    EXPECT_TRUE(ps->isPlaying());
}
