/*
 * Drives the tutorial camera's focus queue through simulated time and checks when its callbacks
 * run and in what order. Request() names the start, focused and finished callbacks of a focus,
 * Note() turns those names into time-stamped entries in marks, and Find() and Order() read them
 * back. Requests made while another runs are chained: the camera flies on from target to target,
 * returns to the main camera once, and the finished callbacks come a second after that return. The
 * remaining tests interrupt this course with Unfreeze(), Pause(), late requests, a missing rig and
 * a throwing callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/progression/camera/CameraRigFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The simulated step. kFrame is a thousandth longer, so a result exactly one step off still passes
// after float rounding.
constexpr double kDt = 0.05;
constexpr float kFrame = 0.051f;  // timings are met within one frame

// One callback call: its label and the value of Now() when it ran. The position in marks gives the
// call order, even between calls of the same frame.
struct Mark {
    std::string what;
    float at;
};

class FocusQueueTest : public CameraRigTest {
protected:
    // The callback keeps a copy of the label but a raw pointer to the fixture, so it must not run
    // after the test object is gone.
    SimpleCallback Note(std::string what) {
        return [this, what] { marks.push_back({what, Now()}); };
    }
    // The final true lets the camera really move;
    // WithoutDebugTheCameraStaysAndTheCallbacksComeOnTheNextFrame passes false to cover the other
    // path.
    void Request(const std::string& name, Engine::Vector3 at, float hold) {
        TutorialCamera::Focus(at, hold, Note(name + " start"), Note(name + " focused"), Note(name + " finished"), true);
    }
    // Steps until the sequence has ended, counting the returns to the main camera.
    int RunToEnd(double maxSeconds = 30) {
        // Counts changes to the main camera, not frames spent on it. If the main camera is already
        // shown at the call, that return is not counted. Running into maxSeconds is not reported,
        // so a test that depends on the end checks IsActive() itself.
        int returns = 0;
        CameraType last = Shown();
        for (double t = 0; t < maxSeconds && TutorialCamera::IsActive(); t += kDt) {
            Step(kDt);
            if (Shown() != last && Shown() == CameraType::Main) {
                ++returns;
                returnedAt = Now();
            }
            last = Shown();
        }
        return returns;
    }
    // Returns the first entry with this label, or null. The pointer leads into marks, and a later
    // callback may reallocate the vector, so look it up again after stepping.
    const Mark* Find(const std::string& what) const {
        for (const Mark& m : marks)
            if (m.what == what) return &m;
        return nullptr;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const Mark& m : marks) out.push_back(m.what);
        return out;
    }

    std::vector<Mark> marks;
    float returnedAt = -1;
};

// The expected course from t0: A reached at 1.0 s, its hold over and B started at 1.5 s, B reached
// at 3.5 s, back on the main camera at 4.0 s and both finished at 5.0 s.
TEST_F(FocusQueueTest, TwoRequestsFlyToBothReturnOnceAndFinishTogetherLastFirst) {
    const float t0 = Now();
    Request("A", {40, 0, 0}, 0.5f);  // 40 units from the player: 1 s
    Request("B", {40, 0, 80}, 0.5f);  // 80 units further: 2 s
    EXPECT_TRUE(TutorialCamera::IsActive());
    EXPECT_EQ(Shown(), CameraType::Tutorial);
    // Entry 1 of the rig is the camera that takes over during a focus; entry 0 drops to the
    // inactive priority meanwhile.
    EXPECT_EQ(rig->virtualCameras[1].virtualCamera->lookAt(), TutorialCamera::Target());
    EXPECT_EQ(rig->virtualCameras[1].virtualCamera->priority(), CameraController::ACTIVE_CAMERA_PRIORITY);
    EXPECT_EQ(rig->virtualCameras[0].virtualCamera->priority(), CameraController::UNACTIVE_CAMERA_PRIORITY);

    EXPECT_TRUE(FocusPauses());
    EXPECT_FALSE(JoystickShown());

    // The pauses hold through the hold, the flight to B, the return and its second.
    bool heldThroughout = true;
    // The loop of RunToEnd() written out, because the pauses have to be sampled before each step.
    // Sampling after it would include the frame that ends the sequence and lifts them.
    int returns = 0;
    CameraType last = Shown();
    while (TutorialCamera::IsActive() && Now() - t0 < 30) {
        heldThroughout &= FocusPauses() && !JoystickShown();
        Step(kDt);
        if (Shown() != last && Shown() == CameraType::Main) {
            ++returns;
            returnedAt = Now();
        }
        last = Shown();
    }
    EXPECT_TRUE(heldThroughout);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(TutorialCamera::IsActive());
    EXPECT_FALSE(PlayerBehavior::IsPurchasePaused);
    EXPECT_FALSE(UIGame::IsSeagulPaused);
    EXPECT_TRUE(JoystickShown());
    EXPECT_EQ(Order(), (std::vector<std::string>{"A start", "A focused", "B start", "B focused", "B finished", "A finished"}));
    // Each span within a frame: a timer started from a tween's completion counts that frame.
    EXPECT_NEAR(Find("A focused")->at - t0, 1.0f, kFrame);
    EXPECT_NEAR(Find("B start")->at - Find("A focused")->at, 0.5f, kFrame);  // straight on after A's hold
    EXPECT_NEAR(Find("B focused")->at - Find("B start")->at, 2.0f, kFrame);
    EXPECT_NEAR(returnedAt - Find("B focused")->at, 0.5f, kFrame);
    EXPECT_NEAR(Find("B finished")->at - returnedAt, 1.0f, kFrame);
    // Exact equality holds because both callbacks run in the same frame and read the same Now().
    EXPECT_EQ(Find("A finished")->at, Find("B finished")->at);
    EXPECT_NEAR(Target().z, 80.0f, 1e-3f);
}

// The last request finishes first, then the waiting ones in the order they were made: 3, 1, 2 and
// not 3, 2, 1.
TEST_F(FocusQueueTest, ThreeChainedRequestsFinishThirdFirstSecond) {
    Request("1", {4, 0, 0}, 0);
    Request("2", {8, 0, 0}, 0);
    Request("3", {12, 0, 0}, 0);
    EXPECT_EQ(RunToEnd(), 1);
    std::vector<std::string> finished;
    for (const Mark& m : marks)
        if (m.what.find("finished") != std::string::npos) finished.push_back(m.what);
    EXPECT_EQ(finished, (std::vector<std::string>{"3 finished", "1 finished", "2 finished"}));
}

struct FlightCase {
    float distance;
    float seconds;
};

class FlightTimes : public FocusQueueTest, public ::testing::WithParamInterface<FlightCase> {};

// Checks the computed time and a real flight against the same expectation, so the two cannot drift
// apart.
TEST_P(FlightTimes, TheTargetFliesAtFortyUnitsASecondButNoFasterThanInPointFourSeconds) {
    const FlightCase c = GetParam();
    EXPECT_NEAR(TutorialCamera::MovementTime(c.distance), c.seconds, 1e-5f);
    const float t0 = Now();
    Request("A", {0, 0, c.distance}, 0);
    StepUntil([&] { return Find("A focused") != nullptr; }, 5, kDt);
    // Stops here if the target was not reached within 5 s, since the next line dereferences the
    // entry.
    ASSERT_NE(Find("A focused"), nullptr);
    EXPECT_NEAR(Find("A focused")->at - t0, c.seconds, kFrame);
    EXPECT_NEAR(Target().z, c.distance, 1e-3f);
}

// At 40 units a second the 0.4 s floor applies up to 16 units. Distances 4 and 0 therefore take
// 0.4 s, while 20 takes 20 / 40 = 0.5 s and 80 takes 2 s.
INSTANTIATE_TEST_SUITE_P(Distances, FlightTimes,
                         ::testing::Values(FlightCase{4, 0.4f}, FlightCase{0, 0.4f}, FlightCase{20, 0.5f},
                                           FlightCase{80, 2.0f}));

// The flight of 8 units takes 0.4 s, so for most of the 5 s the camera rests on the target with no
// timer to release it.
TEST_F(FocusQueueTest, ANegativeHoldWaitsForUnfreeze) {
    Request("A", {8, 0, 0}, -1);
    StepSeconds(5, kDt);
    EXPECT_NE(Find("A focused"), nullptr);
    EXPECT_TRUE(TutorialCamera::IsActive());
    EXPECT_EQ(Shown(), CameraType::Tutorial);
    EXPECT_EQ(Find("A finished"), nullptr);

    const float t = Now();
    TutorialCamera::Unfreeze();
    // No step lies between the two calls: Unfreeze() switches the camera itself, and the finish
    // follows one second later.
    EXPECT_EQ(Shown(), CameraType::Main);
    RunToEnd();
    ASSERT_NE(Find("A finished"), nullptr);
    EXPECT_NEAR(Find("A finished")->at - t, 1.0f, kFrame);
    TutorialCamera::Unfreeze();  // nothing is frozen any more
    EXPECT_EQ(Order().size(), 3u);
}

TEST_F(FocusQueueTest, UnfreezeWithAQueuedRequestRunsItAndTheFrozenOnesFinishWaits) {
    Request("A", {8, 0, 0}, -1);
    Request("B", {16, 0, 0}, 0.2f);
    // Long enough for A's 0.4 s flight, so A is already frozen when it is released. B then starts
    // within the Unfreeze() call, and A's finish is kept back until after B's.
    StepSeconds(1, kDt);
    TutorialCamera::Unfreeze();
    EXPECT_NE(Find("B start"), nullptr);
    EXPECT_EQ(Find("A finished"), nullptr);
    EXPECT_EQ(RunToEnd(), 1);
    EXPECT_EQ(Order().back(), "A finished");
}

// A holding request queued behind another, unfrozen before its turn (a ship part taken while an
// earlier focus still ran), is released when it arrives instead of holding the camera for good.
TEST_F(FocusQueueTest, UnfreezeOfAHoldStillQueuedReleasesItWhenItArrives) {
    Request("A", {8, 0, 0}, 0.5f);
    Request("B", {16, 0, 0}, -1);
    // Halfway through A's flight of 0.4 s, so the release has to be remembered for B.
    StepSeconds(0.2, kDt);
    TutorialCamera::Unfreeze();
    EXPECT_EQ(Find("B start"), nullptr);  // B has not run yet
    RunToEnd();
    EXPECT_FALSE(TutorialCamera::IsActive());
    ASSERT_NE(Find("B focused"), nullptr);
    ASSERT_NE(Find("B finished"), nullptr);
    // Just the second after the return is left between the two, so B was not held at all.
    EXPECT_NEAR(Find("B finished")->at - Find("B focused")->at, 1.0f, kFrame);
    TutorialCamera::Unfreeze();  // nothing is frozen or queued any more
    EXPECT_EQ(Order().size(), 6u);
}

TEST_F(FocusQueueTest, UnfreezeDuringTheFlightReleasesOnArrival) {
    Request("A", {80, 0, 0}, -1);
    // A quarter of the 2 s flight. The release must neither cut the flight short nor get lost
    // before the arrival.
    StepSeconds(0.5, kDt);
    TutorialCamera::Unfreeze();
    EXPECT_EQ(Shown(), CameraType::Tutorial);  // still flying
    RunToEnd();
    EXPECT_EQ(Order(), (std::vector<std::string>{"A start", "A focused", "A finished"}));
    EXPECT_NEAR(Find("A finished")->at - Find("A focused")->at, 1.0f, kFrame);
}

TEST_F(FocusQueueTest, ARequestDuringTheReturnStartsFromThePlayerWithoutEndingTheSequence) {
    // Moves the player away from z = 0, where both targets lie, so that the start of B's flight
    // can be told from A's position.
    player->transform().SetPosition({0, 0, -10});
    Request("A", {4, 0, 0}, 0);
    StepUntil([&] { return Shown() == CameraType::Main; }, 5, kDt);
    // Half of the second between the return and A's finish, so B arrives while the sequence is
    // still active.
    StepSeconds(0.5, kDt);
    Request("B", {30, 0, 0}, 0);
    EXPECT_EQ(Find("B start"), nullptr);  // waits for the finish
    bool endedBetween = false;
    StepUntil([&] {
        if (!TutorialCamera::IsActive()) endedBetween = true;
        return Find("B start") != nullptr;
    }, 5, kDt);
    EXPECT_FALSE(endedBetween);
    ASSERT_NE(Find("A finished"), nullptr);
    // Both pointers lead into marks, so subtracting its start gives their indexes. This orders the
    // two calls even if they share a time.
    EXPECT_LT(Find("A finished") - marks.data(), Find("B start") - marks.data());
    StepFrames(1, kDt);
    // The flight began at the player.
    EXPECT_LT(Target().z, -9.0f);
    RunToEnd();
    EXPECT_NE(Find("B finished"), nullptr);
}

// The flight takes 1 s. It is stopped halfway for 2 s, and the 0.6 s after Resume() cover the
// remaining half. In the second part the hold of 0.5 s runs out although the camera is paused.
TEST_F(FocusQueueTest, PauseFreezesTheFlightWhileHoldTimersRun) {
    Request("A", {0, 0, 40}, 0.5f);
    StepSeconds(0.5, kDt);
    const float z = Target().z;
    TutorialCamera::Pause();
    StepSeconds(2, kDt);
    EXPECT_EQ(Target().z, z);
    EXPECT_EQ(Find("A focused"), nullptr);
    TutorialCamera::Resume();
    StepSeconds(0.6, kDt);
    ASSERT_NE(Find("A focused"), nullptr);

    // Paused during the hold: the timer still releases and returns.
    TutorialCamera::Pause();
    StepSeconds(0.6, kDt);
    EXPECT_EQ(Shown(), CameraType::Main);
    TutorialCamera::Resume();
}

TEST_F(FocusQueueTest, AQueuedFlightStartsPausedWhileThePanelHoldsTheQueue) {
    Request("A", {4, 0, 0}, 0);
    Request("B", {40, 0, 0}, 0);
    TutorialCamera::Pause();
    StepSeconds(1, kDt);
    EXPECT_EQ(Find("A focused"), nullptr);
    TutorialCamera::Resume();
    StepUntil([&] { return Find("B start") != nullptr; }, 3, kDt);
    TutorialCamera::Pause();
    // B has 36 units to fly, which takes 0.9 s. Without the pause it would have arrived within the
    // second stepped here.
    const float x = Target().x;
    StepSeconds(1, kDt);
    EXPECT_NEAR(Target().x, x, 1e-4f);
    TutorialCamera::Resume();
    RunToEnd();
    EXPECT_NE(Find("A finished"), nullptr);
}

// With the last argument false, start runs inside the call and the other two on the next frame.
// The hold of 1 s is not waited for, and the target does not leave the origin.
TEST_F(FocusQueueTest, WithoutDebugTheCameraStaysAndTheCallbacksComeOnTheNextFrame) {
    TutorialCamera::Focus({50, 0, 0}, 1, Note("start"), Note("focused"), Note("finished"), false);
    EXPECT_EQ(Order(), std::vector<std::string>{"start"});
    EXPECT_FALSE(TutorialCamera::IsActive());
    Step(kDt);
    EXPECT_EQ(Order(), (std::vector<std::string>{"start", "focused", "finished"}));
    EXPECT_EQ(Shown(), CameraType::Main);
    EXPECT_NEAR(Target().x, 0.0f, 1e-5f);
}

// A scene without the rig's cameras (a level loaded on its own) gets its focus steps without the
// camera instead of a failure that would stop whatever asked for the focus.
TEST_F(FocusQueueTest, WithoutTheRigAFocusRunsItsStepsWithoutTheCameraAndSaysSo) {
    world->Destroy(rigObject);
    Step(kDt);
    // Confirms that the tutorial camera is gone; otherwise the checks below would run against the
    // normal path.
    ASSERT_FALSE(CameraController::HasCamera(CameraType::Tutorial));
    // The negative hold would normally wait for Unfreeze(). Without cameras the focus finishes on
    // the next frame instead.
    EXPECT_NO_THROW(Request("A", {8, 0, 0}, -1));
    EXPECT_NE(Find("A start"), nullptr);
    EXPECT_TRUE(log.Contains("[Tutorial Camera]: No main or tutorial camera"));
    Step(kDt);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A start", "A focused", "A finished"}));
    EXPECT_FALSE(TutorialCamera::IsActive());
    EXPECT_FALSE(FocusPauses());
}

TEST_F(FocusQueueTest, AFailingCallbackDoesNotStopTheChain) {
    // Empty start and focused callbacks are accepted. The exception from the third must end up in
    // the log and not leave the step.
    TutorialCamera::Focus({4, 0, 0}, 0, {}, {}, [] { throw std::runtime_error("broken"); }, true);
    Request("B", {8, 0, 0}, 0);
    RunToEnd();
    EXPECT_FALSE(TutorialCamera::IsActive());
    EXPECT_TRUE(log.Contains("broken"));
    EXPECT_NE(Find("B finished"), nullptr);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
