/*
 * Covers transform tweens in situations that need more than a start, a tick and an end: several
 * legs, objects destroyed or deactivated on the way, moving targets, shakes and input without
 * length or direction. Each test steps time by hand, then looks at the transform and, where the
 * way of ending matters, at the completion count and the number of tweens left. A tween can end by
 * completing, which runs its callback, or silently, which does not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Orvane::Testing {
namespace {

using Engine::Transform;
using Engine::Vector3;
namespace TE = TweenExtensions;

class TransformCaseTest : public TweenTest {
protected:
    TransformCaseTest() {
        go = Create("Animated");
        t = &go->transform();
        Step(0.01);  // the host has started
    }
    // Rejects infinities as well as NaN, since a division by a zero length can produce either.
    bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    Engine::GameObject* go = nullptr;
    Transform* t = nullptr;
};

TEST_F(TransformCaseTest, UniformScaleHalfWayAndExactEnd) {
    t->SetLocalScale(Vector3(2.0f));
    TE::DOScale(*t, 0.5f, 0.2f);
    Step(0.1);
    EXPECT_NEAR(t->localScale().x, 1.25f, 1e-5f);
    EXPECT_NEAR(t->localScale().z, 1.25f, 1e-5f);
    Step(0.1);
    EXPECT_EQ(t->localScale(), Vector3(0.5f));
}

TEST_F(TransformCaseTest, PushScaleReachesEachScaleOnTime) {
    // The first leg takes 0.1 s to reach 2 and the second 0.2 s to reach 3. Two 0.05 s frames end
    // the first leg, and 0.1 s more is half of the second, hence 2.5.
    TE::DOPushScale(*t, 2.0f, 3.0f, 0.1f, 0.2f);
    StepFrames(2, 0.05);
    EXPECT_NEAR(t->localScale().x, 2.0f, 1e-4f);
    Step(0.1);
    EXPECT_NEAR(t->localScale().x, 2.5f, 1e-4f);
    Step(0.1);
    EXPECT_EQ(t->localScale(), Vector3(3.0f));
}

TEST_F(TransformCaseTest, DestroyedObjectEndsTheMoveSilently) {
    int completions = 0;
    auto tween = TE::DOMove(*t, {10, 0, 0}, 1.0f)->OnComplete([&] { ++completions; });
    Step(0.1);
    world->Destroy(go);
    // Three seconds is well past the 1 s duration, so a tween that was still running would have
    // completed by now. Inactive but not completed is the mark of a tween that was dropped.
    StepFrames(30, 0.1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween->isCompleted());
    EXPECT_FALSE(tween->isActive());
    EXPECT_EQ(Frame().tweensCount(), 0);
}

TEST_F(TransformCaseTest, LocalRotateByAnglesStopsWhenDeactivated) {
    int byAngles = 0, byRotation = 0;
    TE::DOLocalRotate(*t, Vector3{0, 90, 0}, 1.0f)->OnComplete([&] { ++byAngles; });
    auto* other = &Create("Other")->transform();
    TE::DOLocalRotate(*other, Engine::Math::Euler(0, 90, 0), 1.0f)->OnComplete([&] { ++byRotation; });
    StepFrames(2, 0.25);
    const float yaw = t->localEulerAngles().y;
    EXPECT_NEAR(yaw, 45.0f, 1e-3f);
    // Both objects are switched off half way, at 45 degrees, to show that the two overloads treat
    // deactivation differently.
    go->SetActive(false);
    other->gameObject().SetActive(false);
    StepFrames(4, 0.25);
    EXPECT_NEAR(t->localEulerAngles().y, yaw, 1e-4f);
    EXPECT_EQ(byAngles, 0);
    // The rotation form only looks at whether the object exists.
    EXPECT_EQ(byRotation, 1);
}

TEST_F(TransformCaseTest, ShakeStaysWithinTheEasedMagnitudeAndReturns) {
    // A fixed seed repeats the same shake directions in every run. The distance does not depend on
    // them: it must equal the eased magnitude, 0.5, 1 and then 1.5.
    Engine::Random::InitState(7);
    t->SetPosition({1, 1, 1});
    TE::DOShake(*t, 2.0f, 1.0f);
    for (int i = 1; i <= 3; ++i) {
        Step(0.25);
        EXPECT_NEAR(glm::length(t->position() - Vector3(1, 1, 1)), 2.0f * 0.25f * static_cast<float>(i), 1e-4f);
    }
    Step(0.25);
    EXPECT_EQ(t->position(), Vector3(1, 1, 1));
}

TEST_F(TransformCaseTest, FollowMovesAtItsSpeedAndCompletesNearTheTarget) {
    auto* target = &Create("Target")->transform();
    target->SetPosition({10, 0, 0});
    int completions = 0;
    TE::DoFollow(*t, *target, 4.0f, 0.5f)->OnComplete([&] { ++completions; });
    Step(0.25);
    EXPECT_NEAR(t->position().x, 1.0f, 1e-5f);
    target->SetPosition({0, 0, 10});  // it follows where the target is now
    Step(0.25);
    // The heading has turned towards the new target position, so the length of the step is checked
    // instead of its coordinates: 4 x 0.25 = 1 again.
    EXPECT_NEAR(glm::length(t->position() - Vector3(1, 0, 0)), 1.0f, 1e-5f);
    StepFrames(40, 0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t->position(), target->position());
}

TEST_F(TransformCaseTest, FollowAndBezierFollowEndSilentlyWithoutTheirTarget) {
    auto* target = &Create("Target")->transform();
    target->SetPosition({10, 0, 0});
    auto* other = &Create("Other")->transform();
    int completions = 0;
    auto follow = TE::DoFollow(*t, *target, 1.0f, 0.1f)->OnComplete([&] { ++completions; });
    auto arc = TE::DOBezierFollow(*other, *target, 1.0f, 0.0f, 1.0f)->OnComplete([&] { ++completions; });
    // The animated objects survive here and only their target goes. At speed 1 the follower has
    // covered a fraction of the 10 m, so it cannot have ended by arriving.
    Step(0.25);
    world->Destroy(&target->gameObject());
    StepFrames(10, 0.25);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(follow->isActive());
    EXPECT_FALSE(arc->isActive());
    EXPECT_EQ(Frame().tweensCount(), 0);
}

TEST_F(TransformCaseTest, BezierMoveArcsAboveTheLineAndLandsExactly) {
    // At the middle of a cubic curve each inner point weighs 3/8, so two points lifted by 2 give 2
    // x 6/8 = 1.5.
    TE::DOBezierMove(*t, {10, 0, 0}, 2.0f, 0.0f, 1.0f);
    StepFrames(2, 0.25);
    // Both key points are lifted by 2 m: the middle of the curve is 1.5 m up.
    EXPECT_NEAR(t->position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(t->position().z, 0.0f, 1e-4f);
    StepFrames(2, 0.25);
    EXPECT_EQ(t->position(), Vector3(10, 0, 0));
}

TEST_F(TransformCaseTest, DegenerateTargetsNeverWriteNaN) {
    auto* a = &Create("A")->transform();
    auto* b = &Create("B")->transform();
    auto* c = &Create("C")->transform();
    TE::DOBezierMove(*a, a->position(), 1.0f, 1.0f, 1.0f);  // no travel direction
    TE::DoPath(*b, {b->position(), b->position()}, 1.0f);  // a path of no length
    TE::DoPath(*c, {}, 1.0f);                              // no points at all
    TE::DOMove(*t, {3, 0, 0}, 0.0f);
    // Elapsed time and the move's duration are both zero, where a plain division would yield NaN.
    // The move must still land on its target in this frame.
    Step(0.0);  // a frame of zero length, then ordinary ones
    EXPECT_EQ(t->position(), Vector3(3, 0, 0));
    for (int i = 0; i < 6; ++i) {
        Step(0.25);
        EXPECT_TRUE(Finite(a->position()));
        EXPECT_TRUE(Finite(b->position()));
        EXPECT_TRUE(Finite(c->position()));
    }
    // Degenerate tweens must also finish and leave the list, not just avoid bad values.
    EXPECT_EQ(Frame().tweensCount(), 0);
}

TEST_F(TransformCaseTest, PingPongScaleRisesThenFallsUntilKilled) {
    auto tween = TE::DOPingPongScale(*t, 1.0f, 2.0f, 0.5f);
    EXPECT_EQ(tween->tweenType(), TweenType::Update);
    float previous = 1.0f;
    // The rising half: never shrinking, within the bounds.
    for (int i = 0; i < 5; ++i) {
        Step(0.1);
        const float s = t->localScale().x;
        EXPECT_GE(s, previous - 1e-5f) << i;
        EXPECT_LE(s, 2.0f + 1e-5f);
        previous = s;
    }
    // One 0.1 s frame of a 0.5 s leg changes the scale by 0.2, so the tolerance lets the turn fall
    // one frame off.
    EXPECT_NEAR(previous, 2.0f, 0.21f);
    // The falling half.
    for (int i = 0; i < 5; ++i) {
        Step(0.1);
        const float s = t->localScale().x;
        EXPECT_LE(s, previous + 1e-5f) << i;
        EXPECT_GE(s, 1.0f - 1e-5f);
        previous = s;
    }
    EXPECT_NEAR(previous, 1.0f, 0.21f);
    EXPECT_EQ(t->localScale().x, t->localScale().y);
    // This tween repeats without an end of its own, so it has to be stopped by hand; the scale
    // must then be exactly the lower bound.
    tween->Complete();
    Step(0.1);
    EXPECT_EQ(t->localScale(), Vector3(1.0f));
    EXPECT_EQ(Frame().tweensCount(), 0);
}

}  // namespace
}  // namespace Orvane::Testing
