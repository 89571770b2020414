#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationMotion.h"
#include "engine/animation/AnimationMotionLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace Engine::Testing {
namespace {

// A swing of the legs over a one-second walk and arms held out while carrying, on a layer of its
// own over the walk.
const char* kSwing = R"({"tracks": [
  {"path": "Body/Leg", "rotation": [[0, 30, 0, 0], [0.5, -30, 0, 0], [1, 30, 0, 0]]},
  {"path": "Body", "position": [[0, 0, 0, 0], [0.5, 0, 0.1, 0], [1, 0, 0, 0]]},
  {"path": "Body/Arm", "rotation": [[0, 20, 0, 0], [0.5, -20, 0, 0], [1, 20, 0, 0]]}]})";
const char* kHold = R"({"tracks": [{"path": "Body/Arm", "rotation": [[0, -80, 0, 0]]}]})";

const char* kCharacter = R"({
  "parameters": [{"name": "Moving", "type": "bool"}, {"name": "Is Holding", "type": "bool"}],
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Idle", "loop": true, "transitions": [{"to": "Walk", "conditions": [{"parameter": "Moving"}]}]},
      {"name": "Walk", "loop": true, "length": 1, "motion": "Swing",
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Moving", "mode": "ifNot"}]}]}]},
    {"name": "Arms", "weight": 1, "states": [
      {"name": "Free", "loop": true, "transitions": [{"to": "Holding", "conditions": [{"parameter": "Is Holding"}]}]},
      {"name": "Holding", "loop": true, "motion": "Hold",
       "transitions": [{"to": "Free", "conditions": [{"parameter": "Is Holding", "mode": "ifNot"}]}]}]}]
})";

class AnimatorPoseTest : public AnimationTest {
protected:
    void SetUp() override {
        for (auto [name, text] : {std::pair{"Swing", kSwing}, std::pair{"Hold", kHold}}) {
            std::string error;
            auto m = AnimationMotion::FromJson(nlohmann::json::parse(text), name, error);
            ASSERT_TRUE(m) << error;
            AnimationMotionLibrary::Register(name, m);
        }
        Controller("Character", kCharacter);
        go = Create("Character");
        body = &Create("Body", &go->transform())->transform();
        body->SetLocalPosition({0, 0.8f, 0});
        leg = &Create("Leg", body)->transform();
        leg->SetLocalPosition({0.1f, -0.4f, 0});
        leg->SetLocalEulerAngles({0, 0, 5});
        arm = &Create("Arm", body)->transform();
        animator = go->AddComponent<Animator>();
        animator->SetController("Character");
    }
    ~AnimatorPoseTest() override { AnimationMotionLibrary::Clear(); }

    // The part's turn about x after its rest rotation, degrees.
    static float Pitch(const Transform& t, const Quaternion& rest) {
        return Math::EulerAngles(glm::inverse(rest) * t.localRotation()).x;
    }
    static float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

    GameObject* go = nullptr;
    Transform* body = nullptr;
    Transform* leg = nullptr;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
};

// A state's motion moves its parts by offsets from their rest pose, easing between keys; the
// parts go back to rest in a state that moves nothing.
TEST_F(AnimatorPoseTest, AStatesMotionMovesItsPartsFromTheirRestPose) {
    const Quaternion legRest = leg->localRotation();
    Step(0.1);
    EXPECT_EQ(animator->pose().partCount(), 0) << "idle moves nothing";
    animator->SetBool("Moving", true);
    Step(0.25);  // the walk starts and runs a quarter of its second
    EXPECT_NEAR(Signed(Pitch(*leg, legRest)), 0.0f, 0.5f) << "half-way from 30 to -30, eased";
    EXPECT_NEAR(Signed(Math::EulerAngles(leg->localRotation()).z), 5.0f, 0.5f) << "the rest turn stays under it";
    EXPECT_NEAR(body->localPosition().y, 0.85f, 1e-3f) << "the rest height plus half the bob";
    Step(0.25);
    EXPECT_NEAR(Signed(Pitch(*leg, legRest)), -30.0f, 0.5f);
    EXPECT_NEAR(body->localPosition().y, 0.9f, 1e-3f);
    StepFrames(2, 0.25);  // the loop's end meets its start
    EXPECT_NEAR(Signed(Pitch(*leg, legRest)), 30.0f, 0.5f);

    animator->SetBool("Moving", false);
    Step(0.1);
    EXPECT_NEAR(Signed(Pitch(*leg, legRest)), 0.0f, 1e-3f) << "back at rest";
    EXPECT_NEAR(body->localPosition().y, 0.8f, 1e-5f);
    EXPECT_NEAR(leg->localPosition().x, 0.1f, 1e-5f) << "the rest placement is kept";
}

// A layer over the base overrides the parts it moves by its weight and leaves the others to the
// layers below.
TEST_F(AnimatorPoseTest, AnUpperLayerOverridesThePartsItMovesByItsWeight) {
    const Quaternion rest{1, 0, 0, 0};
    animator->SetBool("Moving", true);
    animator->SetBool("Is Holding", true);
    StepFrames(2, 0.25);
    EXPECT_NEAR(Signed(Pitch(*arm, rest)), -80.0f, 0.5f) << "held out, whatever the walk does";
    animator->SetLayerWeight(1, 0.5f);
    StepFrames(2, 0.25);  // the walk is back at its start: the arm's swing says 20, the hold -80
    EXPECT_NEAR(Signed(Pitch(*arm, rest)), -30.0f, 0.5f) << "half-way between the walk's swing and the hold";
    animator->SetLayerWeight(1, 0.0f);
    StepFrames(4, 0.25);
    EXPECT_NEAR(Signed(Pitch(*arm, rest)), 20.0f, 0.5f) << "a layer of no weight moves nothing";
}

// Switching the animator off puts its parts back at rest; a motion naming a part the model does
// not have is warned about once and moves the others.
TEST_F(AnimatorPoseTest, DisablingPutsThePartsBackAndAMissingPartIsWarnedOnce) {
    world->Destroy(&arm->gameObject());
    Step();  // the arm is gone at the end of the frame
    animator->SetBool("Moving", true);
    StepFrames(2, 0.25);
    Step(0.25);
    EXPECT_GT(std::abs(body->localPosition().y - 0.8f), 0.01f);
    int warnings = 0;
    for (const LogEntry& e : log.entries()) warnings += e.message.find("'Body/Arm'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    animator->SetEnabled(false);
    EXPECT_NEAR(body->localPosition().y, 0.8f, 1e-5f);
    EXPECT_NEAR(Math::EulerAngles(leg->localRotation()).x, 0.0f, 1e-3f);
}

// A motion's data is checked with its place: keys out of order, times outside the clip, unknown
// fields, a track that moves nothing; a controller naming a missing motion is refused.
TEST_F(AnimatorPoseTest, MalformedMotionsAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c : {Case{R"({"tracks": [{"path": "A", "rotation": [[0.5, 0, 0, 0], [0.2, 1, 0, 0]]}]})", "key 1: keys must come in time order"},
                          Case{R"({"tracks": [{"path": "A", "position": [[1.5, 0, 0, 0]]}]})", "time must be from 0 to 1"},
                          Case{R"({"tracks": [{"path": "A", "spin": [[0, 0, 0, 0]]}]})", "unknown field \"spin\""},
                          Case{R"({"tracks": [{"path": "A"}]})", "moves nothing"},
                          Case{R"({"tracks": [{"rotation": [[0, 0, 0, 0]]}]})", "needs a \"path\""},
                          Case{R"({"tracks": [{"path": "A", "scale": [[0, 1, 1]]}]})", "must be [time, x, y, z]"},
                          Case{R"({"curves": []})", "unknown field \"curves\""}}) {
        std::string error;
        EXPECT_FALSE(AnimationMotion::FromJson(nlohmann::json::parse(c.json), "Bad", error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(
        nlohmann::json::parse(R"({"layers": [{"states": [{"name": "Walk", "motion": "No Such Motion"}]}]})"), "C", error));
    EXPECT_NE(error.find("state 'Walk' \"motion\""), std::string::npos) << error;
    EXPECT_NE(error.find("No Such Motion.json: file not found"), std::string::npos) << error;
}

}  // namespace
}  // namespace Engine::Testing
