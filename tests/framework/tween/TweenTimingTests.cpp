/*
 * Checks when tween cases tick, what values they deliver and when their callbacks run. The
 * next-frame part calls Tween::NextFrame from different places in a frame and compares frame
 * numbers, while the other tests step chosen amounts of time and compare the recorded values. A
 * case that ends reports its last tick and then the exact end value, so the end value often
 * appears twice. The later tests cover collections, handles kept after their case has ended, and
 * callbacks that throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Fault.h"
#include "engine/time/Time.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenCaseCondition.h"
#include "framework/tween/TweenCaseFloat.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Orvane::Testing {
namespace {

using Engine::Time;

class TweenTimingTest : public TweenTest {
protected:
    // Leftover fixed time would change how many fixed steps a later frame holds, and the fixed
    // list tests count them.
    TweenTimingTest() { Step(0.02); }  // the host has started; no fixed time left over
};

// ---- next frame, from wherever game code calls it ----

enum class From { Update, LateUpdate, Routine, FrameTween, LateTween, FixedUpdate };

struct NextFrameRow {
    const char* name;
    From from;
    TweenType list;
    // Counted in ticks of the chosen list, not in frames.
    int offset;
    // Expected difference of Time::frameCount between the call and the callback. It is smaller
    // than the offset when the list still has a tick to come in the frame of the call.
    int framesLater;
};

void PrintTo(const NextFrameRow& row, std::ostream* os) { *os << row.name; }

// Asks for one NextFrame callback from the place in the frame that the row selects. Every hook
// checks row.from before it calls Maybe, so the request comes from a single place, and calledAt
// and firedAt keep the two frame numbers for the test to compare.
struct NextFrameCaller : Engine::Behaviour {
    NextFrameRow row{};
    // Late enough for Start to have run and for the routine or the helper tween to be going
    // already.
    std::int64_t callFrame = 5;  // frame on which to ask
    std::int64_t calledAt = -1;
    std::int64_t firedAt = -1;
    int fires = 0;
    std::shared_ptr<TweenCase> helper;

    void Start() override {
        if (row.from == From::Routine) StartCoroutine(Loop());
        // The condition callback runs on every tick of its list and never ends the case here,
        // which makes it a hook inside the tick itself.
        if (row.from == From::FrameTween || row.from == From::LateTween)
            helper = Tween::DoWaitForCondition([this](TweenCaseCondition&) { Maybe(); }, false,
                                               row.from == From::FrameTween ? TweenType::Update
                                                                            : TweenType::LateUpdate);
    }
    void Update() override {
        if (row.from == From::Update) Maybe();
    }
    void LateUpdate() override {
        if (row.from == From::LateUpdate) Maybe();
    }
    void FixedUpdate() override {
        if (row.from == From::FixedUpdate) Maybe();
    }
    Engine::Routine Loop() {
        for (;;) {
            Maybe();
            co_await Engine::WaitForNextFrame();
        }
    }
    void Maybe() {
        // The first check limits the caller to one request; without it, every frame from callFrame
        // on would register another callback.
        if (calledAt >= 0 || Time::frameCount() < callFrame) return;
        calledAt = Time::frameCount();
        Tween::NextFrame(
            [this] {
                firedAt = Time::frameCount();
                ++fires;
            },
            row.offset, false, row.list);
    }
};

class TweenNextFrame : public TweenTest, public ::testing::WithParamInterface<NextFrameRow> {};

TEST_P(TweenNextFrame, CallsBackExactlyThatManyFramesLater) {
    auto* caller = Create("Caller")->AddComponent<NextFrameCaller>();
    // Must be set before the first step, because Start reads it to choose the routine or the
    // helper.
    caller->row = GetParam();
    StepFrames(20, 0.02);  // one fixed step a frame
    // Makes sure that the request was really made on the intended frame before the distance is
    // measured. The remaining frames leave room for a second, unwanted callback to show up in
    // fires.
    ASSERT_EQ(caller->calledAt, 5);
    EXPECT_EQ(caller->fires, 1);
    EXPECT_EQ(caller->firedAt - caller->calledAt, GetParam().framesLater);
}

// A request made on frame 5 in Update comes after that frame's tick of the frame list, so three
// ticks are those of frames 6, 7 and 8. The late list still ticks on frame 5, so its third tick is
// on frame 7, two frames later. From inside a frame tween the current tick doesn't count, except
// that an offset of 0 fires within it.
INSTANTIATE_TEST_SUITE_P(
    Hooks, TweenNextFrame,
    ::testing::Values(NextFrameRow{"ThreeFromUpdate", From::Update, TweenType::Update, 3, 3},
                      NextFrameRow{"ThreeFromLateUpdate", From::LateUpdate, TweenType::Update, 3, 3},
                      NextFrameRow{"ThreeFromARoutine", From::Routine, TweenType::Update, 3, 3},
                      NextFrameRow{"ThreeFromAFrameTween", From::FrameTween, TweenType::Update, 3, 3},
                      NextFrameRow{"ThreeFromALateTween", From::LateTween, TweenType::Update, 3, 3},
                      NextFrameRow{"OneFromAFrameTween", From::FrameTween, TweenType::Update, 1, 1},
                      NextFrameRow{"ZeroFromAFrameTweenIsThisTick", From::FrameTween, TweenType::Update, 0, 0},
                      // The late list ticks after update: this frame's late tick is the first of the three.
                      NextFrameRow{"ThreeLateTicksFromUpdate", From::Update, TweenType::LateUpdate, 3, 2},
                      NextFrameRow{"ThreeFixedFromFixedUpdate", From::FixedUpdate, TweenType::FixedUpdate, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTimingTest, NextFrameOnAnUnknownListReturnsNullAndNeverCalls) {
    int calls = 0;
    // The value 3 lies outside the three lists, so there is nowhere to register the case and the
    // caller gets no handle.
    EXPECT_EQ(Tween::NextFrame([&] { ++calls; }, 1, false, static_cast<TweenType>(3)), nullptr);
    StepFrames(5);
    EXPECT_EQ(calls, 0);
}

// ---- time steps ----

TEST_F(TweenTimingTest, TimeScaleZeroFreezesScaledCasesOnly) {
    std::vector<float> scaled, unscaled;
    int scaledCalls = 0, unscaledCalls = 0;
    Tween::DoFloat(0, 1, 0.5f, [&](float v) { scaled.push_back(v); });
    Tween::DoFloat(0, 1, 0.5f, [&](float v) { unscaled.push_back(v); }, true);
    Tween::DelayedCall(0.2f, [&] { ++scaledCalls; });
    Tween::DelayedCall(0.2f, [&] { ++unscaledCalls; }, true);
    Step(0.1);
    const std::size_t frozenAt = scaled.size();
    Time::SetTimeScale(0);
    StepFrames(10, 0.1);
    EXPECT_EQ(scaled.size(), frozenAt);  // neither advanced nor invoked
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    // The unscaled tween needs 0.5 s and gets it during the ten frozen frames.
    EXPECT_EQ(unscaled.back(), 1.0f);
    Time::SetTimeScale(1);
    Step(0.1);
    // 0.1 s before the freeze and 0.1 s after it, out of 0.5 s, give 0.4; the frozen second must
    // not count.
    EXPECT_NEAR(scaled.back(), 0.4f, 1e-5f);  // goes on from where it stopped
}

struct ZeroDurationRow {
    double dt;
    bool unscaled;
};

void PrintTo(const ZeroDurationRow& row, std::ostream* os) { *os << "dt " << row.dt << (row.unscaled ? " unscaled" : ""); }

class TweenZeroDuration : public TweenTimingTest, public ::testing::WithParamInterface<ZeroDurationRow> {};

// With a step of 0 as well, elapsed time over duration would be 0 / 0, so completion can't rest on
// that quotient. All four rows must end on the first tick.
TEST_P(TweenZeroDuration, CompletesOnTheFirstTickWithTheExactValue) {
    std::vector<float> values;
    int completions = 0;
    Tween::DoFloat(2, 5, 0, [&](float v) { values.push_back(v); }, GetParam().unscaled)->OnComplete([&] {
        ++completions;
    });
    Step(GetParam().dt);
    EXPECT_EQ(values, (std::vector<float>{5, 5}));  // the last tick, then the exact end
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, TweenZeroDuration,
                         ::testing::Values(ZeroDurationRow{0.0, false}, ZeroDurationRow{0.0, true},
                                           ZeroDurationRow{1.0 / 60.0, false}, ZeroDurationRow{1.0 / 60.0, true}));

TEST_F(TweenTimingTest, NegativeDurationNeverCompletes) {
    std::vector<float> values;
    auto tween = Tween::DoFloat(0, 1, -1, [&](float v) { values.push_back(v); });
    StepFrames(10);
    // The case goes on ticking each frame with its start value and stays on the list.
    EXPECT_EQ(values.size(), 10u);
    EXPECT_EQ(values.back(), 0.0f);
    EXPECT_FALSE(tween->isCompleted());
}

TEST_F(TweenTimingTest, FixedListAdvancesByTheFixedStep) {
    std::vector<float> values;
    Tween::DoFloat(0, 1, 0.1f, [&](float v) { values.push_back(v); }, false, TweenType::FixedUpdate);
    Step(0.05);  // two fixed steps
    ASSERT_EQ(values.size(), 2u);
    // Two steps of 0.02 s out of 0.1 s give 0.4. Advancing by the frame time of 0.05 s would
    // already have given 1 on the second step.
    EXPECT_NEAR(values[1], 0.4f, 1e-5f);
    // The 0.01 s left over and these 0.1 s make five more fixed steps; three are enough to finish.
    StepFrames(2, 0.05);
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(TweenTimingTest, ListsRunAtTheirPlaceInTheFrame) {
    struct Hooks : Engine::Behaviour {
        std::vector<std::string>* events = nullptr;
        void FixedUpdate() override { events->push_back("FixedUpdate"); }
        void Update() override { events->push_back("Update"); }
        void LateUpdate() override { events->push_back("LateUpdate"); }
    };
    std::vector<std::string> events;
    Create("Hooks")->AddComponent<Hooks>()->events = &events;
    Step(0.02);  // the behaviour starts
    // Builds a callback that logs its label on every tick and leaves the case running.
    auto record = [&](const char* what) { return [&events, what](TweenCaseCondition&) { events.push_back(what); }; };
    Tween::DoWaitForCondition(record("fixed list"), false, TweenType::FixedUpdate);
    Tween::DoWaitForCondition(record("frame list"), false, TweenType::Update);
    Tween::DoWaitForCondition(record("late list"), false, TweenType::LateUpdate);
    // Drops the entries from the start-up frame, so the comparison covers exactly one frame.
    events.clear();
    Step(0.02);
    // Each list ticks just ahead of the behaviour hook of the same phase, so a behaviour sees
    // values that are already up to date.
    EXPECT_EQ(events, (std::vector<std::string>{"fixed list", "FixedUpdate", "frame list", "Update", "late list",
                                                "LateUpdate"}));
}

// ---- calls and completion ----

TEST_F(TweenTimingTest, DelayedCallOfNoDelayRunsAtOnceAndReturnsNull) {
    for (float delay : {0.0f, -1.0f}) {
        int calls = 0;
        // The callback has run before the call returns and no handle exists, so a caller who wants
        // to chain on the result has to check it for null.
        EXPECT_EQ(Tween::DelayedCall(delay, [&] { ++calls; }), nullptr);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Frame().tweensCount(), 0);
}

TEST_F(TweenTimingTest, CompleteOnAPausedCaseRunsOneFinalTickAtTheEnd) {
    std::vector<float> values;
    auto tween = Tween::DoFloat(0, 10, 1, [&](float v) { values.push_back(v); });
    Step(0.1);
    tween->Pause();
    StepFrames(3, 0.1);
    EXPECT_EQ(values.size(), 1u);
    tween->Complete();
    EXPECT_FALSE(tween->isPaused());
    EXPECT_EQ(values.size(), 1u);  // nothing happens before the next tick
    Step(0.1);
    // The completing tick reports 10 and the exact end value follows as a second 10.
    EXPECT_EQ(values, (std::vector<float>{values[0], 10, 10}));
    EXPECT_FALSE(tween->isActive());
}

TEST_F(TweenTimingTest, BackOutOvershootsAndEndsExactly) {
    float highest = 0, last = 0;
    Tween::DoFloat(0, 10, 1, [&](float v) {
        highest = std::max(highest, v);
        last = v;
    })->SetEasing(Ease::Type::BackOut);
    StepSeconds(1.2, 0.05);
    // Requires an overshoot of more than 5 percent of the range.
    EXPECT_GT(highest, 10.5f);
    EXPECT_EQ(last, 10.0f);
}

TEST_F(TweenTimingTest, CustomEasingStretchesTheCurveOverTheTween) {
    float last = 0;
    // A curve over [0, 2] rising to 2: progress p reads it at 2p.
    auto tween = Tween::DoFloat(0, 10, 1, [&](float v) { last = v; })
                     ->EnableCustomEasing(Engine::AnimationCurve::Linear(0, 0, 2, 2));
    ASSERT_NE(tween->easingCurve(), nullptr);
    Step(0.25);
    // Progress 0.25 reads the curve at 0.5, where its value is 0.5, and so gives half of 10.
    EXPECT_NEAR(last, 5.0f, 1e-4f);
    tween->SetEasing(Ease::Type::Linear);
    EXPECT_EQ(tween->easingCurve(), nullptr);
    Step(0.25);
    EXPECT_NEAR(last, 5.0f, 1e-4f);  // linear at one half
    StepFrames(3, 0.25);
    EXPECT_EQ(last, 10.0f);
}

TEST_F(TweenTimingTest, ColorTweenBlendsEachChannel) {
    Engine::Color last;
    Tween::DoColor({0, 0, 0, 0}, {1, 0.5f, 0.25f, 1}, 1, [&](Engine::Color c) { last = c; });
    Step(0.25);
    // A quarter of the way, each channel has a quarter of its target: 0.5 gives 0.125 and 0.25
    // gives 0.0625.
    EXPECT_NEAR(last.r, 0.25f, 1e-5f);
    EXPECT_NEAR(last.g, 0.125f, 1e-5f);
    EXPECT_NEAR(last.b, 0.0625f, 1e-5f);
    EXPECT_NEAR(last.a, 0.25f, 1e-5f);
    StepFrames(4, 0.25);
    EXPECT_EQ(last, Engine::Color(1, 0.5f, 0.25f, 1));
}

TEST_F(TweenTimingTest, CompletionCallbacksRunOnceInOrder) {
    std::string order;
    auto tween = Tween::DelayedCall(0.1f, [&] { order += "a"; });
    // OnComplete adds to the callbacks already there; the one passed to DelayedCall stays first.
    tween->OnComplete([&] { order += "b"; })->OnComplete([&] { order += "c"; });
    StepSeconds(0.5, 0.05);
    EXPECT_EQ(order, "abc");
}

// ---- collections ----

TEST_F(TweenTimingTest, CollectionReportsOnceAfterItsLastMember) {
    int reports = 0;
    // Cases started from here until EndTweenCaseCollection join the collection without being added
    // by hand.
    auto collection = Tween::BeginTweenCaseCollection();
    Tween::DelayedCall(0.1f, [] {});
    Tween::DelayedCall(0.2f, [] {});
    Tween::DelayedCall(0.3f, [] {});
    Tween::EndTweenCaseCollection();
    auto outsider = Tween::DelayedCall(5.0f, [] {});
    collection->OnComplete([&] { ++reports; });
    EXPECT_EQ(collection->TweenCases().size(), 3u);
    // By 0.25 s the first two members are done and the third, due at 0.3 s, is still running.
    StepSeconds(0.25, 0.05);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(collection->IsComplete());
    StepSeconds(0.5, 0.05);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(collection->IsComplete());
    EXPECT_TRUE(outsider->isActive());
}

TEST_F(TweenTimingTest, CollectionWithAKilledMemberNeverReports) {
    int reports = 0;
    auto collection = Tween::BeginTweenCaseCollection();
    Tween::DelayedCall(0.1f, [] {});
    auto killed = Tween::DelayedCall(0.2f, [] {});
    Tween::EndTweenCaseCollection();
    collection->OnComplete([&] { ++reports; });
    // A killed member never counts as completed, so the collection stays open even after its other
    // member has ended.
    killed->Kill();
    StepSeconds(1.0, 0.05);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(Tween::BeginTweenCaseCollection()->IsComplete());  // an empty one is
    // Closes the collection opened inside the check above, so that no later case joins it.
    Tween::EndTweenCaseCollection();
}

TEST_F(TweenTimingTest, CollectionAddsByPlusAndCompletesItsMembers) {
    int reports = 0;
    auto collection = std::make_shared<TweenCaseCollection>();
    // Members due after 5 s and 6 s can't end within one step, so the report below comes from
    // Complete(). It comes once, not once per member.
    collection = collection + Tween::DelayedCall(5.0f, [] {}) + Tween::DelayedCall(6.0f, [] {});
    collection->OnComplete([&] { ++reports; });
    collection->Complete();
    Step();
    EXPECT_EQ(reports, 1);
}

// ---- handles ----

TEST_F(TweenTimingTest, HandleOfAnEndedCaseIsInert) {
    int late = 0;
    auto tween = Tween::DelayedCall(0.05f, [] {});
    StepSeconds(0.2, 0.05);
    ASSERT_TRUE(tween->isCompleted());
    const auto ease = tween->easeFunction();
    // Each call on the ended case still returns the handle, so the chain holds together, but none
    // of them may change its state or run the new callback.
    tween->Pause()->SetEasing(Ease::Type::BounceIn)->OnComplete([&] { ++late; })->Complete()->Kill();
    // Starting again must not put the ended case back on the list, which the count of 0 below
    // confirms.
    tween->StartTween();
    EXPECT_FALSE(tween->isPaused());
    EXPECT_EQ(tween->easeFunction(), ease);
    StepFrames(5);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(Frame().tweensCount(), 0);
}

TEST_F(TweenTimingTest, OldHandleNeverReachesTheCaseInItsFormerSlot) {
    auto old = Tween::DelayedCall(10.0f, [] {});
    old->Kill();
    // This tick frees the slot, so the next case can take it over.
    Step();
    int completions = 0;
    auto fresh = Tween::DelayedCall(0.5f, [&] { ++completions; });
    ASSERT_EQ(fresh->activeId(), 0);  // the slot the old case had
    old->Kill();
    old->Pause();
    old->Complete();
    // A kill or completion that went by slot number would reach fresh during this tick.
    Step(0.1);
    EXPECT_TRUE(fresh->isActive());
    EXPECT_FALSE(fresh->isPaused());
    EXPECT_EQ(completions, 0);
    StepSeconds(0.5, 0.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, StartingTwiceRegistersOnce) {
    auto tween = Tween::DelayedCall(1.0f, [] {});
    tween->StartTween();
    tween->SetType(TweenType::LateUpdate);  // too late: the list is fixed
    // DelayedCall has already registered the case, so the extra StartTween must add no second
    // entry.
    EXPECT_EQ(Frame().tweensCount(), 1);
    EXPECT_EQ(tween->tweenType(), TweenType::Update);
}

// ---- faults ----

TEST_F(TweenTimingTest, ThrowingCallbacksAreLoggedAndEverythingElseGoesOn) {
    // The test compares the difference, so faults counted earlier don't matter.
    const int faults = Engine::Fault::Count();
    int after = 0, ticks = 0;
    float last = 0;
    Tween::DelayedCall(0.05f, [] { throw std::runtime_error("broken completion"); })->OnComplete([&] { ++after; });
    Tween::DoFloat(0, 1, 0.2f, [&](float v) {
        last = v;
        if (v < 1) throw std::runtime_error("broken tick");
    });
    Tween::DoFloat(0, 1, 0.2f, [&](float) { ++ticks; });
    StepSeconds(0.3, 0.05);
    // The second completion callback runs although the first one threw.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(last, 1.0f);
    // Three ticks below 1, the last tick and the exact end value.
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(log.Contains("broken completion"));
    EXPECT_TRUE(log.Contains("broken tick"));
    // The float callback throws at about 0.25, 0.5 and 0.75 but not at 1; the completion callback
    // throws once.
    EXPECT_EQ(Engine::Fault::Count() - faults, 4);  // three ticks and one completion
    EXPECT_EQ(Frame().tweensCount(), 0);
}

}  // namespace
}  // namespace Orvane::Testing
