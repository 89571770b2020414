#include <gtest/gtest.h>

#include "framework/tween/Tween.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Orvane::Testing {
namespace {

using TweenHostTest = TweenTest;

TEST_F(TweenHostTest, DelayedCallRunsAfterItsDelay) {
    int calls = 0;
    auto tween = Tween::DelayedCall(0.5f, [&] { ++calls; });
    ASSERT_TRUE(tween);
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
    EXPECT_EQ(steps, 1);
    ASSERT_FALSE(handle.expired());
    EXPECT_EQ(handle.lock()->owner, host);
    StepSeconds(1.1, 0.05);
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace Orvane::Testing
