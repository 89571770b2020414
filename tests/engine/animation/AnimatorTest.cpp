/*
 * Drives Animator components with small JSON controllers and checks the current state, its
 * normalized time, the parameters and the log. The fixture gives each test an object with an event
 * recorder and an animator on the zone controller; tests that need another graph register their
 * own text first and then select it by name. A parameter set by a test moves the state at the next
 * Step, while Play moves it at once. Normalized time is the time played divided by the clip's
 * length, so the expected numbers follow from step sizes and lengths.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace Engine::Testing {
namespace {

// A zone-like controller: idle until "Hide", a 0.5 s hide clip with an event at its end, then
// "Hidden" by exit time; "Is Working" switches between idle and working both ways.
const char* kZone = R"({
  "parameters": [
    {"name": "Hide", "type": "trigger"},
    {"name": "Is Working", "type": "bool"},
    {"name": "Movement Multiplier", "type": "float", "default": 1}
  ],
  "layers": [{
    "name": "Base Layer",
    "states": [
      {"name": "Idle", "loop": true,
       "transitions": [
         {"to": "Hide", "conditions": [{"parameter": "Hide"}]},
         {"to": "Working", "conditions": [{"parameter": "Is Working", "mode": "if"}]}]},
      {"name": "Working", "loop": true, "length": 2,
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Is Working", "mode": "ifNot"}]}]},
      {"name": "Hide", "length": 0.5, "events": [{"name": "OnHideAnimEnded"}],
       "transitions": [{"to": "Hidden"}]},
      {"name": "Hidden", "loop": true}
    ]
  }]
})";

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        // The text has to be registered before SetController below asks for it by name.
        Controller("Zone", kZone);
        go = Create("Zone");
        recorder = go->AddComponent<EventRecorder>();
        animator = go->AddComponent<Animator>();
        animator->SetController("Zone");
    }
    // IsName takes the short name or the full "Layer.State" path, so tests may pass either.
    bool In(const char* state, int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).IsName(state); }

    GameObject* go = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerLeavesAtOnceAndIsConsumed) {
    Step();
    EXPECT_TRUE(In("Idle"));
    animator->SetTrigger("Hide");
    // GetBool also reads triggers: true means set and not yet used by a transition.
    EXPECT_TRUE(animator->GetBool("Hide"));
    Step();
    EXPECT_TRUE(In("Hide"));
    EXPECT_FALSE(animator->GetBool("Hide")) << "a trigger is used up by the transition it fires";
    EXPECT_TRUE(In("Base Layer.Hide")) << "the full path names the state too";
}

TEST_F(AnimatorTest, ExitTimeEndsTheClipAndFiresItsEndEventOnce) {
    animator->SetTrigger("Hide");
    // The switch to Hide uses up no time, so the whole step plays in the clip: 0.25 s of 0.5 s
    // gives 0.5. The event has no time of its own and sits at the end, so it is still to come.
    Step(0.25);
    EXPECT_TRUE(In("Hide"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
    EXPECT_TRUE(recorder->names.empty());
    Step(0.3);  // passes the end at 0.5 s: event, then the exit-time transition
    EXPECT_TRUE(In("Hidden"));
    ASSERT_EQ(recorder->names, std::vector<std::string>{"OnHideAnimEnded"});
    // Hidden loops and has no events, so a second call during these frames could only be a wrong
    // repeat from Hide.
    StepFrames(30);
    EXPECT_EQ(recorder->Count("OnHideAnimEnded"), 1);
    // The 0.05 s left over after the switch ran in the new state.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, BoolSwitchesBothWays) {
    animator->SetBool("Is Working", true);
    Step();
    EXPECT_TRUE(In("Working"));
    StepFrames(5);
    EXPECT_TRUE(In("Working")) << "a bool keeps its value; the state stays";
    // The hash overload must reach the same parameter as the name used above.
    animator->SetBool(Animator::StringToHash("Is Working"), false);
    Step();
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, PlayFromNormalizedTimeAndKeepWhenAlreadyPlaying) {
    // Working leaves for Idle as soon as this bool is false, so it must be set for the steps below
    // to stay in the state.
    animator->SetBool("Is Working", true);
    animator->Play("Working", 0, 0.5f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Working"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    // Two frames of 0.25 s are 0.5 s of a 2 s clip, which adds 0.25 to the starting 0.5.
    StepFrames(2, 0.25);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5);
    animator->Play("Working");  // already playing: no restart
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5);
    animator->Play("Working", 0, 0.0f);  // an explicit time restarts
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->Play(Animator::StringToHash("Hidden"));  // by hash, on the first layer that has it
    EXPECT_TRUE(In("Hidden"));
    // An unknown state is logged and the current one stays.
    animator->Play("Nowhere");
    EXPECT_TRUE(In("Hidden"));
    EXPECT_TRUE(log.Contains("state 'Nowhere' could not be found"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
    // Each setter runs three times, so a count of 1 shows that the warning is not repeated on
    // every call.
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat("Missing", 1.0f);
        animator->SetFloat("Is Working", 1.0f);
    }
    EXPECT_EQ(log.Count("parameter 'Missing' does not exist"), 1);
    EXPECT_EQ(log.Count("parameter 'Is Working' is a bool, not a float"), 1);
    EXPECT_FALSE(animator->GetBool("Is Working"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Movement Multiplier"), 1.0f) << "the data's default";
}

TEST_F(AnimatorTest, DisablingResetsToTheControllerDefaults) {
    animator->SetBool("Is Working", true);
    Step();
    ASSERT_TRUE(In("Working"));
    animator->SetEnabled(false);
    // The animator does not run while disabled, so it is the reset and not a transition that
    // brings Idle back.
    StepFrames(3);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->GetBool("Is Working"));
    animator->SetEnabled(true);
    // Set after enabling, because disabling puts the parameters back to their defaults.
    animator->SetTrigger("Hide");
    Step();
    EXPECT_TRUE(In("Hide")) << "a re-enabled animator runs again";
}

TEST_F(AnimatorTest, ScaledTimeFreezesAtTimeScaleZeroUnlessUnscaled) {
    // Keeps Working from leaving for Idle once the unscaled clock runs.
    animator->SetBool("Is Working", true);
    animator->Play("Working", 0, 0.0f);
    Time::SetTimeScale(0);
    StepFrames(10, 0.1);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Ten frames of 0.1 s make 1 s of unscaled time, half of the 2 s clip, although the time scale
    // is still 0.
    StepFrames(10, 0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
}

// With no controller loaded there are no layers, yet every call has to be harmless: setters and
// Play do nothing, and the state info comes back with a zero hash. The name asked for is kept even
// though loading failed.
TEST_F(AnimatorTest, MissingControllerIsReportedAndInert) {
    GameObject* other = Create("Broken");
    auto* a = other->AddComponent<Animator>();
    a->SetController("DoesNotExist");
    EXPECT_TRUE(log.Contains("controller 'DoesNotExist' could not be loaded"));
    EXPECT_EQ(a->controllerName(), "DoesNotExist");
    a->SetTrigger("Hide");
    a->Play("Idle");
    a->SetLayerWeight(1, 1);
    Step();
    EXPECT_EQ(a->layerCount(), 0);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

// The rate is the product of the state's speed, its speed parameter and the animator's own speed.
// The clip is 1 s long, so normalized time equals seconds: 0.1 * 2 * 1 = 0.2, then a multiplier of
// 0 holds it there, then 0.1 * 2 * 0.5 * 3 adds 0.3 to reach 0.5.
TEST_F(AnimatorTest, SpeedAndSpeedParameterScaleTheClock) {
    const char* json = R"({
      "parameters": [{"name": "Movement Multiplier", "type": "float", "default": 1}],
      "layers": [{"states": [{"name": "Run", "loop": true, "length": 1, "speed": 2,
                              "speedParameter": "Movement Multiplier"}]}]})";
    Controller("Runner", json);
    auto* a = Create("Runner")->AddComponent<Animator>();
    a->SetController("Runner");
    Step(0.1);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5);
    a->SetFloat("Movement Multiplier", 0);
    Step(0.1);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5);
    a->SetFloat("Movement Multiplier", 0.5f);
    a->SetSpeed(3);
    Step(0.1);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
}

// Number conditions: each row sets a value and says whether the transition fires.
TEST_F(AnimatorTest, NumberConditions) {
    const char* json = R"({
      "parameters": [{"name": "Level", "type": "int"}, {"name": "Speed", "type": "float"}],
      "layers": [{"states": [
        {"name": "Start", "loop": true, "transitions": [
          {"to": "Fast", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]},
          {"to": "Third", "conditions": [{"parameter": "Level", "mode": "equals", "threshold": 3}]},
          {"to": "Negative", "conditions": [{"parameter": "Level", "mode": "less", "threshold": 0}]}]},
        {"name": "Fast"}, {"name": "Third"}, {"name": "Negative"}]}]})";
    Controller("Numbers", json);
    // The rows sit on both sides of each limit: 0.5 is not greater than 0.5 but 0.51 is, and level
    // 2 neither equals 3 nor lies below 0.
    struct Row {
        int level;
        float speed;
        const char* expected;
    } rows[] = {{0, 0.5f, "Start"}, {0, 0.51f, "Fast"}, {3, 0, "Third"}, {2, 0, "Start"}, {-1, 0, "Negative"}};
    for (const Row& r : rows) {
        // A new animator for each row starts again in Start, so no state or value carries over
        // from the row before.
        auto* a = Create("N")->AddComponent<Animator>();
        a->SetController("Numbers");
        a->SetInteger("Level", r.level);
        a->SetFloat("Speed", r.speed);
        Step();
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(r.expected))
            << "level " << r.level << " speed " << r.speed << " should be in " << r.expected;
    }
}

TEST_F(AnimatorTest, AnyStateTransitionsAndChainsOfExitTimes) {
    // The transitions of A and B have no conditions, so they fire at the end of their clips.
    const char* json = R"({
      "parameters": [{"name": "Reset", "type": "trigger"}],
      "layers": [{"states": [
        {"name": "A", "length": 0.1, "transitions": [{"to": "B"}]},
        {"name": "B", "length": 0.1, "transitions": [{"to": "C"}]},
        {"name": "C", "length": 1}],
        "anyState": [{"to": "A", "conditions": [{"parameter": "Reset"}], "canTransitionToSelf": false}]}]})";
    Controller("Chain", json);
    auto* a = Create("Chain")->AddComponent<Animator>();
    a->SetController("Chain");
    Step(0.25);  // through A and B in one frame, 0.05 s into C
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("C"));
    // 0.25 s less 0.1 s in A and 0.1 s in B leaves 0.05 s, and C is 1 s long.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f, 1e-4);
    a->SetTrigger("Reset");
    // The steps stay far below A's 0.1 s. If A ended, B would be current and the any-state
    // transition could use the second trigger.
    Step(0.01);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    a->SetTrigger("Reset");  // A cannot go to itself from the any state: the trigger waits
    Step(0.01);
    EXPECT_TRUE(a->GetBool("Reset"));
}

// A cycle of exit times at 0 never hangs a frame.
TEST_F(AnimatorTest, InstantCycleIsBoundedPerFrame) {
    // An exit time of 0 is due before any of the frame's time is spent, so running out of time can
    // never end the chain; a limit on switches has to.
    const char* json = R"({"layers": [{"states": [
        {"name": "Ping", "transitions": [{"to": "Pong", "exitTime": 0}]},
        {"name": "Pong", "transitions": [{"to": "Ping", "exitTime": 0}]}]}]})";
    Controller("Cycle", json);
    auto* a = Create("Cycle")->AddComponent<Animator>();
    a->SetController("Cycle");
    StepFrames(3);
    // Where the chain stops depends on that limit, so either state is right.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Ping") || a->GetCurrentAnimatorStateInfo(0).IsName("Pong"));
}

}  // namespace
}  // namespace Engine::Testing
