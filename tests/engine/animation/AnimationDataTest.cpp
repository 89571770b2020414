/*
 * Checks that animation components written as scene data come out with usable values, and that bad
 * input is corrected or reported in the log. Controllers are found by name in a static library, so
 * a test registers its controller before it loads a scene that refers to it.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "tests/engine/animation/AnimationFixture.h"
#include "tests/support/SceneFixture.h"

namespace Engine::Testing {
namespace {

class AnimationDataTest : public SceneTest {
protected:
    AnimationDataTest() { RegisterAnimationComponents(ComponentRegistry::Instance()); }
    // The library is static, so controllers registered here would otherwise remain for the next
    // test.
    ~AnimationDataTest() override { AnimatorControllerLibrary::Clear(); }
};

TEST_F(AnimationDataTest, ScenesNameControllersAndClips) {
    std::string error;
    AnimatorControllerLibrary::Register(
        "Gate", AnimatorController::FromJson(nlohmann::json::parse(R"({
          "parameters": [{"name": "Open", "type": "trigger"}],
          "layers": [{"states": [{"name": "Closed", "loop": true},
                                 {"name": "Opening", "transitions": [{"to": "Closed"}]}],
                      "anyState": [{"to": "Opening", "conditions": [{"parameter": "Open"}]}]}]})"),
                                             "Gate", error));
    ASSERT_TRUE(error.empty()) << error;
    // The scene mixes good values with bad ones: a speed of -2 must read back as 0, Swung has no
    // time and must land at 0.4, the length of its clip, and the zero length must be replaced by
    // the default.
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Gate", "components": [
        {"type": "Animator", "fields": {"controller": "Gate", "updateMode": "UnscaledTime", "speed": -2}},
        {"type": "SimpleAnimation", "fields": {"playAutomatically": false, "clips": [
          {"name": "Swing", "length": 0.4, "events": [{"name": "Swung"}]},
          {"name": "Broken", "length": 0}]}}]}]})"));
    GameObject* gate = Find("Gate");
    ASSERT_TRUE(gate);
    auto* animator = gate->GetComponent<Animator>();
    ASSERT_TRUE(animator->controller());
    EXPECT_EQ(animator->updateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(animator->speed(), 0.0f) << "a negative speed from data is brought into range";
    auto* anim = gate->GetComponent<SimpleAnimation>();
    ASSERT_EQ(anim->clipCount(), 2);
    EXPECT_DOUBLE_EQ(anim->GetClip("Swing")->events[0].time, 0.4) << "an event without a time sits at the end";
    EXPECT_DOUBLE_EQ(anim->GetClip("Broken")->length, AnimationClip::kDefaultLength);
    EXPECT_TRUE(log.Contains("clip 'Broken' has no valid length"));
    EXPECT_FALSE(anim->isPlaying());

    // A copy resolves the same controller on its own.
    GameObject* copy = Instantiate(gate);
    auto* copied = copy->GetComponent<Animator>();
    EXPECT_EQ(copied->controller(), animator->controller());
    // The trigger is set on the copy alone. The any-state transition should take it from Closed to
    // Opening within one step.
    copied->SetTrigger("Open");
    Step();
    EXPECT_TRUE(copied->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
}

TEST_F(AnimationDataTest, UnknownControllerInDataIsReportedWhenTheObjectWakes) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Crane", "components": [{"type": "Animator", "fields": {"controller": "NoSuchCrane"}}]}]})"));
    EXPECT_TRUE(log.Contains("Animator on 'Crane': controller 'NoSuchCrane' could not be loaded"));
    // Using the animator after the failed load must not start a second lookup, which would log the
    // message again.
    Find("Crane")->GetComponent<Animator>()->SetTrigger("Take");
    EXPECT_EQ(log.Count("could not be loaded"), 1) << "looked up once";
}

}  // namespace
}  // namespace Engine::Testing
