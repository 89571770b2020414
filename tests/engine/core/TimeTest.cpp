/*
 * Checks the clocks and the random source. Game time follows the time scale and is capped for each
 * frame, while unscaled time is neither; fixed steps have their own limit per frame. The clock
 * tests drive frames of chosen lengths through the world fixture, and the random test needs no
 * world.
 */
#include "engine/core/Random.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Engine::Testing::WorldTest;

namespace {
struct FixedCounter : Behaviour {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};
}  // namespace

class Clocks : public WorldTest {};

TEST_F(Clocks, DeltaTimeIsScaledAndCapped) {
    Step(0.1);
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6f);
    Time::SetTimeScale(2);
    Step(0.1);
    EXPECT_NEAR(Time::deltaTime(), 0.2f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6f);
    Time::SetTimeScale(1);
    Step(2.0);  // a hitch
    // Game time takes at most a third of a second from this frame, while real time takes all of
    // it: 0.1 + 0.1 + 2.0 = 2.2.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.2f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(Clocks, FixedStepsAccrueAtMostFivePerFrame) {
    auto* c = Create("F")->AddComponent<FixedCounter>();
    Step(1.0 / 60.0);  // start hooks run after the fixed steps of the first frame
    c->fixed = 0;
    StepFrames(60, 1.0 / 60.0);
    // Sixty frames make one second, which holds 50 fixed steps of 0.02 s.
    EXPECT_EQ(c->fixed, 50);
    c->fixed = 0;
    // 0.3 s would hold 15 fixed steps, but a frame runs no more than five.
    Step(0.3);
    EXPECT_EQ(c->fixed, 5);
    Time::SetTimeScale(0);
    c->fixed = 0;
    StepFrames(10, 0.1);
    EXPECT_EQ(c->fixed, 0);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHoldTheirEnds) {
    Random::InitState(42);
    float a = Random::value();
    Random::InitState(42);
    EXPECT_EQ(a, Random::value());
    bool sawTop = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        float f = Random::Range(2.0f, 2.5f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 2.5f);
        Vector2 c = Random::insideUnitCircle();
        EXPECT_LE(glm::length(c), 1.0f + 1e-5f);
        EXPECT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-4f);
        // The integer range leaves out its upper end, so 1 is the largest value that can come up
        // here.
        sawTop |= Random::Range(0, 2) == 1;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);
}
