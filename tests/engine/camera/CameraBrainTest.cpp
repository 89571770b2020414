/*
 * Checks how CameraBrain picks among virtual cameras and moves the rendered camera to the chosen
 * one. The fixture creates one object with a Camera and a brain; tests add virtual cameras, change
 * their priorities, step the world and read the resulting position. The first update cuts, and a
 * later change of the best camera starts a blend, so most blend tests take one step before
 * switching. Other tests cover blend curves, custom blends, follow and aim settings, damping and
 * loading the blend settings from data.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraComponents.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

constexpr float kEps = 1e-4f;

class CameraRigTest : public WorldTest {
protected:
    CameraRigTest() {
        GameObject* go = Create("Main Camera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        // A linear blend of one second makes expected positions easy to work out: after t seconds
        // the view is t of the way.
        brain->defaultBlend = {CameraBlendStyle::Linear, 1.0f};
    }
    // The camera goes live with AddComponent and gets its priority afterwards. Among equal
    // priorities the one made or re-prioritised last wins, so the order of the calls matters.
    VirtualCamera* MakeCamera(const std::string& name, Vector3 at, int priority) {
        GameObject* go = Create(name);
        go->transform().SetPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        return v;
    }
    // Reads the rendered camera, not a virtual one, so it shows what the brain applied in the last
    // step.
    Vector3 View() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TheLiveCameraOfHighestPriorityIsShownAndEqualsGoToTheNewest) {
    VirtualCamera* a = MakeCamera("A", {1, 0, 0}, 0);
    VirtualCamera* b = MakeCamera("B", {2, 0, 0}, 100);
    VirtualCamera* c = MakeCamera("C", {3, 0, 0}, 0);
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    EXPECT_FALSE(brain->isBlending());  // the first update cuts
    EXPECT_NEAR(View().x, 2.0f, kEps);

    b->gameObject().SetActive(false);
    auto& reg = world->service<VirtualCameraRegistry>();
    EXPECT_FALSE(reg.Contains(*b));
    EXPECT_EQ(reg.Best(), c);  // C became live after A
    // Raising and lowering the priority brings A back to a tie with C, but now as the newer of the
    // two.
    a->SetPriority(5);
    a->SetPriority(0);  // re-prioritised last: the newest among equals
    EXPECT_EQ(reg.Best(), a);
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), a);
}

TEST_F(CameraRigTest, ABlendMovesTheViewOverItsDurationAndEndsExactlyOnTheNewCamera) {
    MakeCamera("A", {0, 0, 0}, 100);
    VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 0);
    // Settles on A first; without this step the switch to B would be the initial cut and not a
    // blend.
    Step();
    b->SetPriority(200);
    // The frame that notices the switch already counts: 0.25 of 1 s over 10 units gives 2.5.
    Step(0.25);
    ASSERT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeBlend()->from, "A");
    EXPECT_EQ(brain->activeBlend()->to, "B");
    EXPECT_NEAR(View().x, 2.5f, kEps);
    // 0.75 s have now passed in all, hence 7.5; the last quarter below completes the blend.
    StepSeconds(0.5, 0.25);  // frames are at most a third of a second
    EXPECT_NEAR(View().x, 7.5f, kEps);
    Step(0.25);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(View().x, 10.0f, kEps);
}

// One point on a blend curve: the style, how far along the blend is, and the weight of the new
// camera there.
struct StyleCase {
    CameraBlendStyle style;
    float at;  // fraction of the duration
    float weight;
};

class BlendStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BlendStyles, WeightsFollowTheirCurves) {
    const StyleCase c = GetParam();
    CameraBlendDefinition d{c.style, 2.0f};
    // Weight takes seconds, not a fraction, so the fraction is multiplied by the 2 s duration.
    EXPECT_NEAR(d.Weight(c.at * 2.0f), c.weight, 1e-5f);
    // A cut has full weight from the start, while the other styles begin at 0. Past the end, at 5
    // s of 2, the weight stays at 1.
    EXPECT_NEAR(d.Weight(0.0f), c.style == CameraBlendStyle::Cut ? 1.0f : 0.0f, 1e-6f);
    EXPECT_NEAR(d.Weight(5.0f), 1.0f, 1e-6f);
}

// With t as the fraction, EaseInOut matches 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 =
// 0.15625. At 0.5, EaseIn matches t^2 and HardIn t^3, while EaseOut and HardOut mirror them: 1 -
// 0.25 = 0.75 and 1 - 0.125 = 0.875.
INSTANTIATE_TEST_SUITE_P(Curves, BlendStyles,
                         ::testing::Values(StyleCase{CameraBlendStyle::Linear, 0.25f, 0.25f},
                                           StyleCase{CameraBlendStyle::EaseInOut, 0.5f, 0.5f},
                                           StyleCase{CameraBlendStyle::EaseInOut, 0.25f, 0.15625f},
                                           StyleCase{CameraBlendStyle::EaseIn, 0.5f, 0.25f},
                                           StyleCase{CameraBlendStyle::EaseOut, 0.5f, 0.75f},
                                           StyleCase{CameraBlendStyle::HardIn, 0.5f, 0.125f},
                                           StyleCase{CameraBlendStyle::HardOut, 0.5f, 0.875f},
                                           StyleCase{CameraBlendStyle::Cut, 0.5f, 1.0f}));

TEST_F(CameraRigTest, CustomBlendsPickByNamesWithWildcardsBeforeTheDefault) {
    auto settings = std::make_shared<CameraBlendSettings>();
    // Going from Tutorial to Main fits both the second and the third entry, and the one naming
    // both cameras, which also stands first, is used. Main to Other fits none and falls back to
    // the brain's default.
    settings->customBlends = {{"*", "Tutorial", {CameraBlendStyle::Linear, 4.0f}},
                              {"Tutorial", "Main", {CameraBlendStyle::Cut, 0.0f}},
                              {"Tutorial", "*", {CameraBlendStyle::Linear, 3.0f}}};
    brain->customBlends = settings;
    VirtualCamera* main = MakeCamera("Main", {0, 0, 0}, 100);
    VirtualCamera* tutorial = MakeCamera("Tutorial", {8, 0, 0}, 0);
    VirtualCamera* other = MakeCamera("Other", {0, 0, 8}, 0);
    EXPECT_EQ(brain->BlendFor(main, *tutorial).time, 4.0f);
    EXPECT_EQ(brain->BlendFor(tutorial, *main).style, CameraBlendStyle::Cut);
    EXPECT_EQ(brain->BlendFor(tutorial, *other).time, 3.0f);
    EXPECT_EQ(brain->BlendFor(main, *other).time, 1.0f);  // the default

    Step();
    tutorial->SetPriority(200);
    StepSeconds(1.0, 0.25);
    EXPECT_NEAR(View().x, 2.0f, kEps);  // a quarter of the 4-second blend
    // Completes the 4 s, so the way back starts from a settled view and its cut cannot be mistaken
    // for the end of the first blend.
    StepSeconds(3.0, 0.25);
    tutorial->SetPriority(0);
    Step();
    EXPECT_FALSE(brain->isBlending());  // the cut back
    EXPECT_NEAR(View().x, 0.0f, kEps);
}

TEST_F(CameraRigTest, ASwitchDuringABlendStartsFromTheMixedView) {
    MakeCamera("A", {0, 0, 0}, 100);
    VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 0);
    VirtualCamera* c = MakeCamera("C", {0, 10, 0}, 0);
    Step();
    b->SetPriority(200);
    StepSeconds(0.5, 0.25);  // halfway: (5, 0, 0)
    // The new blend starts from the mixed point (5, 0, 0). Halfway to (0, 10, 0) that gives (2.5,
    // 5, 0). Its from name is empty because a mixed view belongs to no single camera.
    c->SetPriority(300);
    StepSeconds(0.5, 0.25);
    ASSERT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeBlend()->from, "");
    EXPECT_NEAR(View().x, 2.5f, kEps);
    EXPECT_NEAR(View().y, 5.0f, kEps);
}

TEST_F(CameraRigTest, FollowLookAtOffsetsAndLensReachTheRenderedCamera) {
    GameObject* target = Create("Target");
    target->transform().SetPosition({5, 0, 5});
    VirtualCamera* v = MakeCamera("Follow", {0, 0, 0}, 100);
    v->SetFollow(&target->transform());
    v->SetLookAt(&target->transform());
    // Target (5, 0, 5) plus the offset puts the camera at (5, 0, -5), from where the target lies
    // straight along +z.
    v->SetFollowOffset({0, 0, -10});
    CameraLens lens;
    lens.fieldOfView = 40;
    v->SetLens(lens);
    Step();
    EXPECT_NEAR(View().x, 5.0f, kEps);
    EXPECT_NEAR(View().z, -5.0f, kEps);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), Vector3(0, 0, 1)), 1.0f, kEps);
    EXPECT_NEAR(camera->fieldOfView(), 40.0f, kEps);

    // The offset moves along the camera's axes and does not build up on the camera's object.
    auto* offset = v->gameObject().AddComponent<CameraOffset>();
    offset->SetOffset({1, 0, 0});
    target->transform().SetPosition({5, 0, 6});
    // Several frames on purpose: an offset written back to the virtual camera's object would add
    // up to x = 8 instead of 6.
    StepFrames(3);
    EXPECT_NEAR(View().x, 6.0f, kEps);
    EXPECT_NEAR(v->transform().position().x, 5.0f, kEps);
    offset->SetEnabled(false);
    Step();
    EXPECT_NEAR(View().x, 5.0f, kEps);
}

TEST_F(CameraRigTest, ReenablingTheBrainCutsToTheBestCamera) {
    MakeCamera("A", {0, 0, 0}, 100);
    VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 0);
    Step();
    brain->SetEnabled(false);
    // B becomes the best while the brain is off. Enabling the brain again counts as a first
    // update, so it cuts to B and does not blend from A.
    b->SetPriority(200);
    Step();
    EXPECT_NEAR(View().x, 0.0f, kEps);  // a disabled brain moves nothing
    brain->SetEnabled(true);
    Step();
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(View().x, 10.0f, kEps);
}

TEST_F(CameraRigTest, NoLiveCameraLeavesTheViewWhereItIs) {
    VirtualCamera* a = MakeCamera("A", {3, 0, 0}, 100);
    Step();
    // With no live camera the brain has nothing to show, and the rendered camera keeps its last
    // position.
    a->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    EXPECT_NEAR(View().x, 3.0f, kEps);
    // Made live again first, so that destroying the object is what has to take the camera out of
    // the registry.
    a->SetEnabled(true);
    world->Destroy(&a->gameObject());
    Step();
    EXPECT_EQ(world->service<VirtualCameraRegistry>().Best(), nullptr);
}

TEST_F(CameraRigTest, TheRigReadsFromData) {
    // A registry of the test's own, so the lookups at the end show what these two calls register.
    // The database gets a pointer to it and needs it before the asset is loaded.
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterCameraComponents(registry);
    auto& db = AssetDatabase::Of(*world);
    db.SetRegistry(&registry);
    db.AddSource(AssetKind::Data, "Blends",
                 R"({"type": "CameraBlendSettings", "fields": {"customBlends": [
                       {"from": "*", "to": "Tutorial", "blend": {"style": "EaseIn", "time": 0.5}}]}})");
    auto settings = Assets::Load<CameraBlendSettings>("Blends");
    ASSERT_TRUE(settings);
    const CameraBlendDefinition* d = settings->Find("Main", "Tutorial");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->style, CameraBlendStyle::EaseIn);
    EXPECT_EQ(d->time, 0.5f);
    // An entry has a direction: "* to Tutorial" does not serve the way back. Find then returns
    // null and leaves the default to its caller.
    EXPECT_EQ(settings->Find("Tutorial", "Main"), nullptr);
    EXPECT_NE(registry.Find("VirtualCamera"), nullptr);
    EXPECT_NE(registry.Find("CameraOffset"), nullptr);
    EXPECT_NE(registry.Find("CameraBrain"), nullptr);
}

// Damping eases the camera after its target: all but 1% of the way in the damping's seconds,
// each world axis with its own; a new target is taken at once.
TEST_F(CameraRigTest, FollowDampingEasesEachAxisAfterTheTargetAndANewTargetIsTakenAtOnce) {
    GameObject* target = Create("Target");
    VirtualCamera* v = MakeCamera("Follow", {0, 0, 0}, 100);
    v->SetFollow(&target->transform());
    v->SetFollowOffset({0, 10, -10});
    // Seconds per axis; 0 makes the axis rigid.
    v->SetFollowDamping({1, 0, 2});
    Step(0.1);
    EXPECT_NEAR(View().x, 0.0f, kEps);
    EXPECT_NEAR(View().z, -10.0f, kEps) << "the first frame stands where the camera wants to be";

    target->transform().SetPosition({10, 5, 10});
    // The share of the distance left after t seconds is 0.01^(t / damping). For x that is 0.01 of
    // 10, hence 9.9. For z it is 0.01^0.5 = 0.1, so 1 of the 10 units from -10 to 0 remains.
    StepSeconds(1.0, 0.05);
    EXPECT_NEAR(View().x, 9.9f, 0.01f) << "x: 99% of the way in its 1 s";
    EXPECT_NEAR(View().y, 15.0f, kEps) << "y: no damping, rigid";
    EXPECT_NEAR(View().z, -10.0f + 9.0f, 0.01f) << "z: 90% of the way in half its 2 s";
    // Four seconds in all leave 0.01^2 of the 10 units on z, well inside the tolerance.
    StepSeconds(3.0, 0.05);
    EXPECT_NEAR(View().z, 0.0f, 0.01f);

    GameObject* other = Create("Other");
    other->transform().SetPosition({-20, 0, 0});
    // A different follow target resets the damping, so a single short frame covers the whole
    // distance.
    v->SetFollow(&other->transform());
    Step(0.05);
    EXPECT_NEAR(View().x, -20.0f, kEps) << "a new target: no damping from the old one";
}

TEST_F(CameraRigTest, TheAimOffsetMovesThePointTheCameraLooksAt) {
    GameObject* target = Create("Target");
    target->transform().SetPosition({0, 0, 10});
    VirtualCamera* v = MakeCamera("Aim", {0, 0, 0}, 100);
    v->SetLookAt(&target->transform());
    Step();
    Vector3 forward = camera->transform().forward();
    EXPECT_NEAR(forward.x, 0.0f, kEps);
    EXPECT_NEAR(forward.z, 1.0f, kEps);
    // The offset is added to the target, giving (10, 0, 10). Seen from the origin, that direction
    // has equal x and z parts of sqrt(0.5) once normalised.
    v->SetAimOffset({10, 0, 0});
    Step();
    forward = camera->transform().forward();
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), kEps) << "aims at (10, 0, 10)";
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), kEps);
}

}  // namespace
}  // namespace Engine::Testing
