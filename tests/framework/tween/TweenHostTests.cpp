/*
 * Drives the static Tween interface with and without a host component in the world: delayed calls,
 * coroutines and the destruction of the host. Cases built on TweenTest find a host ready, while
 * the NoHostTest cases begin without one. Time moves on through the Step helpers, so what a check
 * expects follows from the frames stepped before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/tween/Tween.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Orvane::Testing {
namespace {

using TweenHostTest = TweenTest;

TEST_F(TweenHostTest, DelayedCallRunsAfterItsDelay) {
    int calls = 0;
    auto tween = Tween::DelayedCall(0.5f, [&] { ++calls; });
    ASSERT_TRUE(tween);
    // Nine steps reach 0.45 s, short of the delay, and two more reach 0.55 s. The margin on both
    // sides keeps float rounding from deciding the result.
    StepSeconds(0.45, 0.05);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1, 0.05);
    EXPECT_EQ(calls, 1);
    StepSeconds(1.0, 0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tween->isCompleted());
    EXPECT_FALSE(tween->isActive());
}

TEST_F(TweenHostTest, InvokeCoroutineRunsOnTheHost) {
    int steps = 0;
    auto routine = [&]() -> Engine::Routine {
        ++steps;
        co_await Engine::WaitForSeconds(1.0);
        ++steps;
    };
    auto handle = Tween::InvokeCoroutine(routine());
    // The routine runs up to its first co_await inside InvokeCoroutine, before any frame is
    // stepped.
    EXPECT_EQ(steps, 1);
    ASSERT_FALSE(handle.expired());
    EXPECT_EQ(handle.lock()->owner, host);
    StepSeconds(1.1, 0.05);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenHostTest, ASecondHostDoesNotTickTheListsAgain) {
    Create("Another")->AddComponent<Tween>();
    std::vector<float> values;
    Tween::DoFloat(0, 1, 1, [&](float v) { values.push_back(v); });
    Step(0.25);
    Step(0.25);
    // Two steps give two values; a second component that also ticked the lists would make it four.
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(Tween::instance(), host);
}

TEST_F(TweenHostTest, StopCustomCoroutineStopsAHostRoutine) {
    int steps = 0;
    auto routine = [&]() -> Engine::Routine {
        for (;;) {
            ++steps;
            co_await Engine::WaitForNextFrame();
        }
    };
    auto handle = Tween::InvokeCoroutine(routine());
    StepFrames(2);
    Tween::StopCustomCoroutine(handle);
    const int seen = steps;
    StepFrames(3);
    EXPECT_EQ(steps, seen);
}

// Code that runs before the start-up modules (or in tests of other modules) has no host.
using NoHostTest = Engine::Testing::WorldTest;

TEST_F(NoHostTest, RoutinesRunUnownedUntilStopped) {
    ASSERT_EQ(Tween::instance(), nullptr);
    int steps = 0;
    auto routine = [&]() -> Engine::Routine {
        for (;;) {
            ++steps;
            co_await Engine::WaitForNextFrame();
        }
    };
    auto handle = Tween::InvokeCoroutine(routine());
    StepFrames(2);
    // One pass at the call and one for each of the two frames.
    EXPECT_EQ(steps, 3);
    Tween::StopCustomCoroutine(handle);
    StepFrames(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(NoHostTest, DestroyingTheHostLeavesNoCaseBehind) {
    auto* host = Tween::CreateHost();
    int calls = 0;
    auto tween = Tween::DelayedCall(0.1f, [&] { ++calls; });
    world->Destroy(&host->gameObject());
    Step();
    EXPECT_EQ(Tween::instance(), nullptr);
    EXPECT_FALSE(tween->isActive());
    EXPECT_EQ(Tween::List(TweenType::Update)->tweensCount(), 0);
    // The new host would tick a case left behind in the list, so calls staying 0 shows that the
    // case went with the old host.
    Tween::CreateHost();
    StepFrames(20);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Orvane::Testing
