/*
 * Checks when clip events fire as an animator's playhead moves, and who receives them. Most tests
 * step the world by chosen frame lengths, so that events fall between frames, and then compare the
 * names collected by a recorder on the same object. The later tests put their own receivers beside
 * an animator to cover forwarding, a lack of receivers and handlers that change the animator while
 * it is reporting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/animation/Animator.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace Engine::Testing {
namespace {

// Walk is listed first, and tests that never call Play rely on it running from the start. End has
// no time and is expected when the clip reaches its end.
const char* kSteps = R"({
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Walk", "loop": true, "length": 1,
       "events": [{"name": "LeftStep", "time": 0.25}, {"name": "RightStep", "time": 0.75}]},
      {"name": "Fast", "loop": true, "length": 0.1, "events": [{"name": "Tick", "time": 0.05}]},
      {"name": "Start", "length": 1, "events": [{"name": "Begin", "time": 0}, {"name": "End"}]}]},
    {"name": "Board", "states": [
      {"name": "Ride", "loop": true, "length": 1, "events": [{"name": "Bump", "time": 0.5}]}]}
  ]
})";

class AnimationEventTest : public AnimationTest {
protected:
    void SetUp() override {
        // The controller is registered before the animator asks for it by name.
        Controller("Steps", kSteps);
        go = Create("Player");
        recorder = go->AddComponent<EventRecorder>();
        animator = go->AddComponent<Animator>();
        animator->SetController("Steps");
    }
    GameObject* go = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimationEventTest, OncePerLoopEvenWhenAFrameSkipsPastIt) {
    // 0.3 s frames: the playhead goes 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1; no frame lands on an event.
    std::vector<std::vector<std::string>> perFrame;
    for (int i = 0; i < 7; ++i) {
        recorder->names.clear();
        Step(0.3);
        perFrame.push_back(recorder->names);
    }
    using V = std::vector<std::string>;
    // The first frame passes 0.25, the third 0.75, the fifth 1.25 and the sixth 1.75. The last
    // stops at 2.1, short of the next LeftStep at 2.25.
    EXPECT_EQ(perFrame, (std::vector<V>{{"LeftStep"}, {}, {"RightStep"}, {}, {"LeftStep"}, {"RightStep"}, {}}));
}

TEST_F(AnimationEventTest, AFrameSpanningSeveralLoopsFiresOncePerLoop) {
    animator->Play("Fast");
    // Tick is passed at 0.05, 0.15 and 0.25, all within this one frame.
    Step(0.3);  // three loops of 0.1 s
    EXPECT_EQ(recorder->Count("Tick"), 3);
}

TEST_F(AnimationEventTest, NonLoopingClipFiresStartAndEndOnceAndHolds) {
    animator->Play("Start", 0, 0.0f);
    // Two frames bring the playhead to 0.5, so Begin at time 0 has fired and End has not.
    StepFrames(2, 0.25);
    EXPECT_EQ(recorder->names, std::vector<std::string>{"Begin"});
    StepSeconds(2.0);
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"Begin", "End"}));
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "normalized time runs on past the end";
    animator->Play("Start", 0, 0.0f);  // a new play fires them again
    StepSeconds(1.5);
    EXPECT_EQ(recorder->Count("Begin"), 2);
    EXPECT_EQ(recorder->Count("End"), 2);
}

TEST_F(AnimationEventTest, PlayingFromATimeSkipsTheEventsBeforeIt) {
    // Starting at 0.5 leaves LeftStep at 0.25 behind, and only RightStep at 0.75 lies ahead in
    // this frame.
    animator->Play("Walk", 0, 0.5f);
    Step(0.3);  // 0.5 -> 0.8
    EXPECT_EQ(recorder->names, std::vector<std::string>{"RightStep"});
}

TEST_F(AnimationEventTest, EventsOfALayerWithoutWeightDoNotFire) {
    const int board = animator->GetLayerIndex("Board");
    ASSERT_EQ(board, 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(board), 0.0f) << "layers above the base start at weight 0";
    // The Board layer's playhead passes Bump at 0.5 during this second, so the count of 0 comes
    // from the weight and not from a layer standing still.
    StepSeconds(1.0, 0.1);
    EXPECT_EQ(recorder->Count("Bump"), 0);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(board).normalizedTime, 0.9f) << "the layer still runs";
    // A weight above 1 is cut to 1. The next second passes 1.5 on this layer, which gives exactly
    // one Bump and none made up for the silent loop.
    animator->SetLayerWeight(board, 1.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(board), 1.0f);
    StepSeconds(1.0, 0.1);
    EXPECT_EQ(recorder->Count("Bump"), 1);
    animator->SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f) << "the base layer always weighs 1";
    EXPECT_EQ(animator->GetLayerIndex("Missing"), -1);
}

// The game's relays map event names to their owner's operations.
class Owner : public Behaviour {
public:
    int dropped = 0;
    int particles = 0;
};

// The owner must be set before the first event arrives, as it is used without a check. Names other
// than these two are ignored.
class ShipRelay : public Behaviour, public IAnimationEventReceiver {
public:
    Owner* owner = nullptr;
    void OnAnimationEvent(const std::string& name) override {
        if (name == "LeftStep") ++owner->dropped;
        else if (name == "RightStep") ++owner->particles;
    }
};

TEST_F(AnimationEventTest, RelayForwardsByNameToItsOwnerEvenWhenDisabled) {
    GameObject* hull = Create("Hull");
    auto* owner = hull->AddComponent<Owner>();
    GameObject* model = Create("Model", &hull->transform());
    auto* relay = model->AddComponent<ShipRelay>();
    relay->owner = owner;
    // Disabling the relay must not stop delivery. Two seconds of Walk pass each step twice, at
    // 0.25 and 1.25 and at 0.75 and 1.75.
    relay->SetEnabled(false);
    auto* a = model->AddComponent<Animator>();
    a->SetController("Steps");
    StepSeconds(2.0, 0.1);
    EXPECT_EQ(owner->dropped, 2);
    EXPECT_EQ(owner->particles, 2);
}

TEST_F(AnimationEventTest, EventWithoutReceiverIsReportedOnce) {
    auto* a = Create("Lonely")->AddComponent<Animator>();
    a->SetController("Steps");
    // Three loops pass LeftStep three times, yet one message is expected. The fixture's own Player
    // animator also runs, but the text counted names Lonely.
    StepSeconds(3.0, 0.1);
    EXPECT_EQ(log.Count("Animation event 'LeftStep' of 'Lonely' has no receiver"), 1);
}

// A handler may switch the animator's state; the old clip's later events then do not fire.
class Switcher : public Behaviour, public IAnimationEventReceiver {
public:
    Animator* animator = nullptr;
    std::vector<std::string> heard;
    // Both reactions happen inside the event call itself, while the animator is still advancing.
    void OnAnimationEvent(const std::string& name) override {
        heard.push_back(name);
        if (name == "LeftStep") animator->Play("Start", 0, 0.5f);
        if (name == "End") gameObject().SetActive(false);
    }
};

TEST_F(AnimationEventTest, HandlerThatSwitchesStateOrDeactivatesEndsTheOldWalk) {
    GameObject* g = Create("Switching");
    auto* s = g->AddComponent<Switcher>();
    auto* a = g->AddComponent<Animator>();
    s->animator = a;
    a->SetController("Steps");
    Step(0.3);  // would pass LeftStep of Walk, which switches to Start at its middle
    EXPECT_EQ(s->heard, std::vector<std::string>{"LeftStep"});
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Start"));
    // Two frames add 0.6 to the starting 0.5, enough to pass the end at 1. RightStep is absent
    // from the list because Walk was left before 0.75.
    StepFrames(2, 0.3);  // Start from 0.5 passes its end: "End" deactivates the object
    EXPECT_EQ(s->heard, (std::vector<std::string>{"LeftStep", "End"}));
    EXPECT_FALSE(g->activeInHierarchy());
}

}  // namespace
}  // namespace Engine::Testing
