/*
 * Runs coroutines on a host component and checks when each wait ends and what stops a routine
 * early. The routines report progress by writing through references into the test's locals, which
 * the test reads between frames. A routine runs up to its first wait inside StartCoroutine, and
 * later parts run as the world is stepped. Several tests end by checking that the world's routine
 * list is empty, so a finished or stopped routine must also be removed.
 */
#include <vector>

#include "engine/time/Routine.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using Engine::Testing::WorldTest;

namespace {

class Host : public Behaviour {};

// The coroutine keeps the reference, not a copy, so the caller's variable must live as long as the
// routine can run. The same holds for the other routines here.
Routine Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await WaitForNextFrame();
    out.push_back(2);
    co_await WaitForFrames(2);
    out.push_back(3);
}

Routine WaitSecond(double& endedAt, double seconds) {
    co_await WaitForSeconds(seconds);
    endedAt = Time::timeAsDouble();
}

Routine WaitReal(double& endedAt, double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    endedAt = Time::realtimeSinceStartupAsDouble();
}

Routine Inner(int& stage) {
    stage = 1;
    co_await WaitForSeconds(1);
    stage = 2;
}

Routine Outer(int& stage, int& after) {
    co_await Inner(stage);
    after = 1;
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await WaitForNextFrame();
    }
}

Routine InnerCounting(int& ticks) {
    for (;;) {
        ++ticks;
        co_await WaitForNextFrame();
    }
}

Routine OuterOfForever(int& ticks) { co_await InnerCounting(ticks); }

Routine Throws(int& reached) {
    co_await WaitForNextFrame();
    reached = 1;
    throw std::runtime_error("rope tangled");
}

Routine Until(bool& flag, int& done) {
    co_await WaitUntil([&] { return flag; });
    done = 1;
}

}  // namespace

class Routines : public WorldTest {
protected:
    // Initialised after the WorldTest base, so the world already exists when Create is called.
    Host* host = Create("Host")->AddComponent<Host>();
};

TEST_F(Routines, FirstStepRunsSynchronouslyThenOncePerWait) {
    std::vector<int> out;
    // The start pushes 1 and frame 1 pushes 2. The two-frame wait then passes over frame 2 and
    // ends in frame 3, which pushes 3.
    host->StartCoroutine(Steps(out));
    EXPECT_EQ(out, (std::vector<int>{1}));
    Step();
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(out.size(), 2u);
    Step();
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(world->routines().empty());
}

// A one-second wait ends on the first frame on which a second of game time has passed.
TEST_F(Routines, OneSecondWaitEndsOnTheFirstFramePastOneSecond) {
    for (double dt : {1.0 / 60.0, 0.02, 1.0 / 30.0, 0.3, 0.25}) {
        // The checks compare endedAt with 1.0 as an absolute time, so the game clock has to begin
        // at zero again with each new World.
        World w;
        auto* h = w.CreateGameObject("H")->AddComponent<Host>();
        double endedAt = -1;
        h->StartCoroutine(WaitSecond(endedAt, 1.0));
        int frames = 0;
        // The limit of 1000 frames keeps a wait that never ends from hanging the test.
        while (endedAt < 0 && frames < 1000) {
            FrameLoop::Step(w, dt);
            ++frames;
        }
        EXPECT_GE(endedAt + 1e-9, 1.0) << "dt " << dt;
        // One frame earlier the second had not yet passed. With dt 0.3 the wait ends at 1.2, and
        // 0.9 was too early.
        EXPECT_LT(endedAt - dt, 1.0 - 1e-9) << "dt " << dt;
        // For dt 0.3, 1 / 0.3 is 3.33, giving 4 frames; for 0.25 it is exactly 4. The small
        // subtraction keeps a quotient a hair above a whole number from being rounded up to an
        // extra frame.
        int expected = static_cast<int>(std::ceil(1.0 / dt - 1e-9));
        EXPECT_EQ(frames, expected) << "dt " << dt;
    }
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
    double scaledEnd = -1, realEnd = -1;
    host->StartCoroutine(WaitSecond(scaledEnd, 1.0));
    host->StartCoroutine(WaitReal(realEnd, 1.0));
    Time::SetTimeScale(0);
    StepSeconds(3.0);
    EXPECT_LT(scaledEnd, 0);
    EXPECT_GE(realEnd, 1.0);
    EXPECT_EQ(Time::time(), 0.0f);
    Time::SetTimeScale(1);
    StepSeconds(1.1);
    EXPECT_GE(scaledEnd + 1e-9, 1.0);
}

TEST_F(Routines, NestedRoutineRunsInsideTheOuterOne) {
    int stage = 0, after = 0;
    host->StartCoroutine(Outer(stage, after));
    EXPECT_EQ(stage, 1);
    StepSeconds(0.5);
    EXPECT_EQ(after, 0);
    // 1.1 seconds have now passed, so the inner wait is over and the outer routine has carried on
    // behind it.
    StepSeconds(0.6);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, DeactivatingTheOwnerStopsItsRoutinesButDisablingDoesNot) {
    int ticks = 0;
    host->StartCoroutine(Forever(ticks));
    host->SetEnabled(false);
    StepFrames(3);
    // One tick at the start and one for each of three frames, all with the component disabled.
    EXPECT_EQ(ticks, 4);
    host->gameObject().SetActive(false);
    StepFrames(3);
    EXPECT_EQ(ticks, 4);
    // Deactivation ended the routine rather than pausing it, so coming back does not resume it.
    host->gameObject().SetActive(true);
    StepFrames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(world->routines().empty());
}

TEST_F(Routines, StoppingTheOuterStopsTheNestedOne) {
    int ticks = 0;
    auto handle = host->StartCoroutine(OuterOfForever(ticks));
    StepFrames(2);
    EXPECT_EQ(ticks, 3);
    // The handle belongs to the outer routine, yet the one waiting inside it has to end too, or
    // ticks would go on past 3.
    host->StopCoroutine(handle);
    StepFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(world->routines().empty());
}

TEST_F(Routines, DestroyingTheOwnerStopsItsRoutines) {
    int ticks = 0;
    host->StartCoroutine(Forever(ticks));
    world->Destroy(&host->gameObject());
    StepFrames(3);
    EXPECT_EQ(ticks, 2);  // the frame of the destroy still resumed it once
    EXPECT_TRUE(world->routines().empty());
}

TEST_F(Routines, AThrowingRoutineIsLoggedWithItsOwnerAndEnds) {
    int reached = 0;
    host->StartCoroutine(Throws(reached));
    StepFrames(2);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(log.Contains("Exception in routine of 'Host': rope tangled"));
    EXPECT_TRUE(world->routines().empty());
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
    bool flag = true;
    int done = 0;
    host->StartCoroutine(Until(flag, done));
    // The flag is already true, but the condition is first tested in the next frame.
    EXPECT_EQ(done, 0);  // never in the frame it started
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    int ticks = 0;
    host->gameObject().SetActive(false);
    auto h = host->StartCoroutine(Forever(ticks));
    EXPECT_EQ(ticks, 0);
    // A refused start does not run even the first part of the routine, and the handle it returns
    // is already expired.
    EXPECT_TRUE(h.expired());
    EXPECT_EQ(log.ErrorCount(), 1);
}
