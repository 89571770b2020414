/*
 * Checks the way of money from a picked stack to the counter: exploding bills ask the manager for
 * interface bills, these fly to a target leaving trails, and the counter's scaler bounces.
 * Requests are grouped in one-second windows that the manager counts. The tests either step the
 * world until a game time or state is reached, or call a bill or scaler directly to pin down one
 * number. The trail ring is tested alone, without a world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Time.h"
#include "resources/money/MoneyStackExplosionBehavior.h"
#include "resources/money/MoneyUIScaler.h"
#include "resources/money/TrailData.h"
#include "tests/resources/money/MoneyFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Requests in one window, at game time `at`.
void RequestAt(MoneyTest& t, MoneyUIManager& m, int n) {
    // No frame runs between the calls, so all of them carry the same game time and fall into one
    // window.
    for (int i = 0; i < n; ++i) m.AddMoney({0, 1, 0}, {0, 0.9f, 0});
    (void)t;
}

TEST_F(MoneyTest, ThirtyBillsInOneWindowStartTwentyOneInterfaceBills) {
    StepSeconds(0.5);
    RequestAt(*this, *manager, 30);
    EXPECT_EQ(manager->FlyingBills().size(), 21u);
    // The request that opens a window leaves the count at 0, so thirty requests end at 29. The
    // count goes on even for requests that start no bill, which is why it differs from the 21
    // above.
    EXPECT_EQ(manager->SpawnedTextAmount(), 29);
    EXPECT_EQ(manager->MoneyPool()->PooledObjects().size(), 21u) << "15 made up front, 6 more on demand";
    for (auto& b : manager->FlyingBills()) EXPECT_EQ(b->transform().parent(), &game->flyingTextParent->transform());
}

// LastTextSpawn holds the end of the window, not its start. With a first request at 5.0 the window
// ends at 6.0: the one at 5.5 is counted in it, and the one at 6.2 opens a new window to 7.2 and
// resets the count.
TEST_F(MoneyTest, AWindowOpensWithTheFirstRequestAfterThePreviousOneEnded) {
    ASSERT_TRUE(StepUntil([] { return Engine::Time::time() >= 5.0f; }, 6.0));
    const float first = Engine::Time::time();
    manager->AddMoney({0, 1, 0}, {0, 1, 0});
    EXPECT_FLOAT_EQ(manager->LastTextSpawn(), first + 1);
    ASSERT_TRUE(StepUntil([&] { return Engine::Time::time() >= first + 0.5f; }, 1.0));
    manager->AddMoney({0, 1, 0}, {0, 1, 0});
    EXPECT_EQ(manager->SpawnedTextAmount(), 1) << "counted in the same window";
    ASSERT_TRUE(StepUntil([&] { return Engine::Time::time() >= first + 1.2f; }, 1.0));
    const float third = Engine::Time::time();
    manager->AddMoney({0, 1, 0}, {0, 1, 0});
    EXPECT_FLOAT_EQ(manager->LastTextSpawn(), third + 1);
    EXPECT_EQ(manager->SpawnedTextAmount(), 0);
}

TEST_F(MoneyTest, EveryExplodedBillRequestsExactlyOneInterfaceBill) {
    MoneyStackBehaviour& stack = MakeStack(MoneyStackBehaviour::GetMoneyStackHash("Market", 1, 1, 1));
    stack.AddMoney(100);  // 4 bills and an empty layer above
    StepSeconds(0.5);     // they have landed
    // The pointers are taken before the pick, so the same bills can still be checked after the
    // explosion has let go of them.
    std::vector<Engine::Transform*> bills = stack.Layers()[0]->GetItems();
    ASSERT_EQ(bills.size(), 4u);
    stack.OnTriggerEnter(*stack.GetComponent<Engine::Collider>());
    StepFrames(2);
    MoneyStackExplosionBehavior& explosion = *stack.Explosion();
    ASSERT_EQ(explosion.Cases().size(), 4u);

    bool checkedShrink = false;
    ASSERT_TRUE(StepUntil([&] {
        for (auto& c : explosion.Cases()) {
            const float t = c.data.time / c.data.duration;
            if (c.spawnedUI && t > 0.85f && !checkedShrink) {
                // From the handover on, the scale falls from 1 at t = 0.8 to 0 at t = 1; at t =
                // 0.9 it is 0.5. The check waits for 0.85 so that the bill is clearly shrinking,
                // and runs for one bill only.
                EXPECT_NEAR(c.item->localScale().x, 5 - 5 * t, 1e-4f);
                checkedShrink = true;
            }
            if (!c.spawnedUI) {
                EXPECT_EQ(c.item->localScale().x, 1.0f) << "full size before the handover";
            }
        }
        return explosion.Cases().empty();
    }, 2.0));
    // Without this the test could pass with no frame having met the shrink condition.
    EXPECT_TRUE(checkedShrink);
    // The opening request counts as 0, so four requests leave the count at 3.
    EXPECT_EQ(manager->SpawnedTextAmount() + 1, 4) << "one request per bill, all in one window";
    for (Engine::Transform* bill : bills) {
        EXPECT_FALSE(bill->gameObject().activeSelf()) << "back in the pool";
        EXPECT_EQ(bill->position(), Vector3(0));
    }
}

TEST_F(MoneyTest, AnInterfaceBillFliesAtTwoThousandUnitsASecond) {
    Engine::RectTransform& parent = *game->flyingTextParent;
    Engine::RectTransform& target = *game->flyingTarget;
    MoneyUIBehavior* bill = manager->MoneyPool()->GetPooledComponent(true);
    ASSERT_NE(bill, nullptr);

    // From 1000 units off the counter: half a second.
    Engine::Camera* cam = Engine::Camera::main();
    // The screen centre is taken to the world and back to find where the flight will start in the
    // parent's units. Subtracting h measures y downwards from the top edge, so the centre becomes
    // (w/2, -h/2).
    const Vector3 at = cam->ViewportToWorldPoint({0.5f, 0.5f, 10});
    const Vector3 v = cam->WorldToViewportPoint(at);
    const float w = parent.rect().width, h = parent.rect().height;
    const Vector2 start{v.x * w, v.y * h - h};
    // An offset of (600, 800) is exactly 1000 long, and 1000 / 2000 gives the half second.
    target.SetAnchoredPosition(start + Vector2{600, 800});
    bill->Fly(parent, target, at, at);
    EXPECT_NEAR(bill->Duration(), 0.5f, 1e-4f);
    EXPECT_EQ(bill->LeftData().Length(), 1) << "a flight starts with its start point";
    // The bill is driven by hand, with no Step between updates. Nine rounds on top of the start
    // point fill the ring to ten; the tenth round must not make it longer.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(bill->FlyingUpdate());
        bill->LinesUpdate();
    }
    EXPECT_EQ(bill->LeftData().Length(), 10);
    ASSERT_TRUE(bill->FlyingUpdate());
    EXPECT_EQ(bill->RightData().Length(), 10) << "the ring keeps its last ten points";
    bill->LinesUpdate();

    // From the counter itself: done at its first step, even with time frozen.
    target.SetAnchoredPosition(start);
    bill->Fly(parent, target, at, at);
    EXPECT_EQ(bill->Duration(), 0.0f);
    // With time frozen no progress can come from the clock, so a flight of zero duration has to
    // count as finished by itself. FlyingUpdate returns false at the end of a flight, and the bill
    // is then inactive.
    Engine::Time::SetTimeScale(0);
    Step();
    EXPECT_FALSE(bill->FlyingUpdate());
    EXPECT_FALSE(bill->gameObject().activeSelf());
    Engine::Time::SetTimeScale(1);
}

// With room for three points, the fourth pushes out {1, 0} and the fifth {2, 0}. Before the ring
// is full, GetArray returns only the points added so far.
TEST(TrailDataTest, TheRingKeepsTheNewestPointsNewestFirst) {
    TrailData ring(3);
    EXPECT_TRUE(ring.GetArray().empty());
    ring.AddPoint({1, 0});
    ring.AddPoint({2, 0});
    EXPECT_EQ(ring.GetArray(), (std::vector<Vector2>{{2, 0}, {1, 0}}));
    ring.AddPoint({3, 0});
    ring.AddPoint({4, 0});
    ring.AddPoint({5, 0});
    EXPECT_EQ(ring.Length(), 3);
    EXPECT_EQ(ring.GetArray(), (std::vector<Vector2>{{5, 0}, {4, 0}, {3, 0}}));
    ring.Clear();
    EXPECT_EQ(ring.Pointer(), -1);
    EXPECT_TRUE(ring.GetArray().empty());
}

class ScalerTest : public MoneyTest {
protected:
    // All three axes share one curve, so a test that needs a special shape replaces just the axis
    // it reads.
    ScalerTest() {
        auto* counter = Create("Counter");
        scaler = counter->AddComponent<MoneyUIScaler>();
        scaler->bounceBody = &counter->transform();
        scaler->bounceDuration = 0.3f;
        // Up to 1.2 halfway and back.
        const Engine::AnimationCurve bump({{0, 1, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
        scaler->bounceScaleX = scaler->bounceScaleY = scaler->bounceScaleZ = bump;
    }
    MoneyUIScaler* scaler = nullptr;
};

TEST_F(ScalerTest, InterruptedBouncesGoDeeperAndRestartAtTheHeightReached) {
    scaler->Bounce();
    StepFrames(8);
    EXPECT_EQ(scaler->transform().localScale(), Vector3(1)) << "before any bounce completed the depth is 0";
    // The depth rises from 0 to 1 only when a bounce runs to its end, so the bounces below need
    // this one finished first.
    ASSERT_TRUE(StepUntil([&] { return scaler->BounceDepth() == 1.0f; }, 1.0));
    EXPECT_EQ(scaler->BounceValue(), 0.0f);

    std::vector<float> depths;
    for (int i = 0; i < 3; ++i) {
        scaler->Bounce();
        // Three frames are too few for a bounce to finish, so the next call interrupts it and adds
        // 0.05 to the depth: 1, 1.05, 1.10.
        StepFrames(3);
        EXPECT_GT(scaler->transform().localScale().y, 1.0f);
        depths.push_back(scaler->BounceDepth());
    }
    EXPECT_NEAR(depths[0], 1.0f, 1e-6f);
    EXPECT_NEAR(depths[1], 1.05f, 1e-6f);
    EXPECT_NEAR(depths[2], 1.10f, 1e-6f);

    // A restart begins where the curve first has the height reached.
    scaler->BounceTween(0.8f);
    const float height = scaler->bounceScaleY.Evaluate(0.8f);
    const float restart = scaler->GetStartBounceTime(0);
    EXPECT_LT(restart, 0.5f);
    EXPECT_LT(std::fabs(scaler->bounceScaleY.Evaluate(restart) - height), 0.01f);
}

TEST_F(ScalerTest, ASearchThatFindsNoMatchKeepsThePresentProgress) {
    // A cliff too steep for the finest search step.
    scaler->bounceScaleY = Engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1, 0, 0}, {0.50001f, 3, 0, 0}, {1, 3, 0, 0}});
    // Halfway up the cliff the height is about 2, while the curve is 1 before it and 3 after it.
    // No sampled point comes close, so the present progress is returned unchanged.
    scaler->BounceTween(0.500005f);
    EXPECT_EQ(scaler->GetStartBounceTime(0), 0.500005f);
}

// A flat scale at depth 0 fits a curve value raised to the power of the depth. A negative number
// under a fractional power such as 1.05 gives NaN, which would spoil the transform, so -0.5 has to
// end as 0.
TEST_F(ScalerTest, ANegativeCurveValueUnderAFractionalDepthCountsAsZero) {
    scaler->bounceScaleX = Engine::AnimationCurve::Constant(0, 1, -0.5f);
    scaler->Bounce();
    // The first bounce must complete and the second be interrupted, since only then is the depth
    // fractional.
    ASSERT_TRUE(StepUntil([&] { return scaler->BounceDepth() == 1.0f; }, 1.0));
    scaler->Bounce();
    StepFrames(2);
    scaler->Bounce();  // depth 1.05
    StepFrames(2);
    EXPECT_EQ(scaler->transform().localScale().x, 0.0f);
    EXPECT_FALSE(std::isnan(scaler->transform().localScale().x));
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
