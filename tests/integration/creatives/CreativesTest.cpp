/*
 * Checks a mouse-following pointer and its spring filter, a timed preview sequence and an
 * end-point calculation, stepping the scene by hand. The pointer tests share a fixture that builds
 * a small canvas scene. Input events are queued with Input::Push and looked at after a Step has
 * run a frame, so an expectation needs that Step before it. Developer mode and the time scale are
 * set through static calls rather than on the scene, so code that changes them also puts them
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformEvent.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Tween.h"
#include "integration/creatives/CreativesPointerController.h"
#include "integration/creatives/MovementCalculator.h"
#include "integration/creatives/StoreCharactersPreview.h"
#include "tests/support/SceneFixture.h"

using namespace Orvane;
using namespace Orvane::Kelporia;
using Engine::Input;
using Engine::PlatformEvent;
using Engine::Vector2;

namespace {

using Filter = CreativesPointerController::SecondOrderDynamics;

TEST(SecondOrderDynamicsTest, ThePointersCoefficientsAndASpringyStep) {
    Filter f(CreativesPointerController::MOVEMENT_F, CreativesPointerController::MOVEMENT_Z,
             CreativesPointerController::MOVEMENT_R, 0.0f);
    // These are 0.5/π, 1/(2π)² and 0.1/(2π). The usual second-order formulas k1 = z/(πf), k2 =
    // 1/(2πf)² and k3 = rz/(2πf) give them for f = 1, z = 0.5 and r = 0.2, so changing one of the
    // constants needs new numbers here.
    EXPECT_NEAR(f.k1, 0.15915494f, 1e-7f);
    EXPECT_NEAR(f.k2, 0.025330294f, 1e-8f);
    EXPECT_NEAR(f.k3, 0.015915494f, 1e-8f);
    // The first step moves with the old velocity (none): the output stays, the velocity picks up.
    const float dt = 1.0f / 60.0f;
    EXPECT_EQ(f.Update(dt, 1.0f), 0.0f);
    EXPECT_GT(f.yd, 0.0f);
    float highest = 0.0f, y = 0.0f;
    // 600 steps of 1/60 s make 10 s, enough for the swing to die out. The assignment inside
    // std::max keeps the latest output in y, so one loop yields both the peak and the resting
    // value.
    for (int i = 0; i < 600; ++i) highest = std::max(highest, y = f.Update(dt, 1.0f));
    EXPECT_GT(highest, 1.0f) << "half damping overshoots";
    EXPECT_LT(highest, 1.3f);
    EXPECT_NEAR(y, 1.0f, 1e-3f) << "and settles";
}

class PointerTest : public Engine::Testing::SceneTest {
protected:
    PointerTest() {
        Engine::Application::SetDeveloperMode(true);
        Engine::Screen::SetResolution(1080, 1920);
        Tween::CreateHost();
        Engine::GameObject* canvasObject = Create("Creatives Canvas");
        canvasObject->AddComponent<Engine::Canvas>();
        container = Create("Pointer", &canvasObject->transform());
        container->AddComponent<Engine::RectTransform>();
        Engine::GameObject* holderObject = Create("Holder", &container->transform());
        holder = holderObject->AddComponent<Engine::RectTransform>();
        pointerImage = holderObject->AddComponent<Engine::Image>();
        std::string error;
        auto controller = Engine::AnimatorController::FromJson(
            nlohmann::json::parse(R"({"parameters": [{"name": "Mouse Down", "type": "bool"}],
                                      "layers": [{"states": [{"name": "Idle", "loop": true}]}]})"),
            "CreativesPointerTest", error);
        EXPECT_TRUE(controller) << error;
        // Registered before SetController below, which asks for the controller by this name.
        Engine::AnimatorControllerLibrary::Register("CreativesPointerTest", controller);
        animator = holderObject->AddComponent<Engine::Animator>();
        animator->SetController("CreativesPointerTest");
        Engine::GameObject* ringObject = Create("Click", &canvasObject->transform());
        ringObject->AddComponent<Engine::RectTransform>();
        ring = ringObject->AddComponent<Engine::Image>();
        ringObject->SetActive(false);
        pointer = Create("Creatives Pointer")->AddComponent<CreativesPointerController>();
        // The references are filled in before the Step below, so the component has them when that
        // first frame runs.
        pointer->pointerContainerObject = container;
        pointer->pointerAnimator = animator;
        pointer->pointerHolderRect = holder;
        pointer->pointerImage = pointerImage;
        pointer->clickImage = ring;
        MoveMouse({500, 800});
        Step();
    }

    ~PointerTest() override { Engine::Application::SetDeveloperMode(false); }

    void MoveMouse(Vector2 p) { Input::Push(PlatformEvent::PointerMove(Engine::kMouseLeft, p)); }
    // Down and up get a frame each, so the press is held for one frame. A call costs two frames,
    // and whatever the key starts is already under way when it returns.
    void Key(Engine::KeyCode k) {
        Input::Push(PlatformEvent::KeyDown(k));
        Step();
        Input::Push(PlatformEvent::KeyUp(k));
        Step();
    }
    Engine::Vector3 At() const { return holder->transform().position(); }

    Engine::GameObject* container = nullptr;
    Engine::RectTransform* holder = nullptr;
    Engine::Image* pointerImage = nullptr;
    Engine::Image* ring = nullptr;
    Engine::Animator* animator = nullptr;
    CreativesPointerController* pointer = nullptr;
};

TEST_F(PointerTest, EnabledItRisesFromBelowTheMouseAndSettlesOnItWithASmallOvershoot) {
    EXPECT_FALSE(pointer->IsPointerEnabled());
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(pointerImage->alpha(), 0.0f);

    Key(Engine::KeyCode::P);
    ASSERT_TRUE(pointer->IsPointerEnabled());
    EXPECT_TRUE(container->activeSelf());
    // 800 - 200 = 600; the tolerance of 15 allows for movement during the two frames Key has
    // already run.
    EXPECT_NEAR(At().y, 600.0f, 15.0f) << "it starts 200 pixels below the mouse";
    float highest = At().y;
    for (int i = 0; i < 300; ++i) {
        Step();
        highest = std::max(highest, At().y);
    }
    // The rise is 200 pixels, so the filter test's limit of 1.3 puts the highest allowed peak at
    // 600 + 1.3 * 200 = 860.
    EXPECT_GT(highest, 800.5f);
    EXPECT_LT(highest, 860.0f);
    EXPECT_NEAR(At().x, 500.0f, 0.5f);
    EXPECT_NEAR(At().y, 800.0f, 0.5f);
    EXPECT_FLOAT_EQ(pointerImage->alpha(), 1.0f);

    // A paused clock holds it where it is, and nothing turns to NaN.
    Engine::Time::SetTimeScale(0.0f);
    // The mouse moves while frames have zero length, the case where a velocity divided by the
    // frame time would become NaN. The height must still be 800 afterwards, although the target is
    // now 100.
    MoveMouse({100, 100});
    StepFrames(5);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(At().y, 800.0f, 0.5f);
    StepFrames(10);
    EXPECT_FALSE(std::isnan(At().x) || std::isnan(At().y));
    EXPECT_LT(At().y, 790.0f) << "and follows again";
}

TEST_F(PointerTest, AShortClickRingsAndALongPressOnlyPresses) {
    Key(Engine::KeyCode::P);
    Input::Push(PlatformEvent::PointerDown(Engine::kMouseLeft, {500, 800}));
    Step();
    EXPECT_TRUE(animator->GetBool(CreativesPointerController::MOUSE_DOWN_PARAMETER));
    // With the frame before and the one after, the press lasts about 0.12 s, well under the 0.3 s
    // limit.
    StepFrames(6);  // 0.1 s
    Input::Push(PlatformEvent::PointerUp(Engine::kMouseLeft, {500, 800}));
    Step();
    EXPECT_FALSE(animator->GetBool(CreativesPointerController::MOUSE_DOWN_PARAMETER));
    ASSERT_TRUE(ring->gameObject().activeSelf()) << "a short click rings";
    // One frame after the release the ring is still small; it grows to scale 1 and keeps that
    // scale once hidden.
    EXPECT_LT(ring->transform().localScale().x, 0.3f);
    StepSeconds(0.3);
    EXPECT_FALSE(ring->gameObject().activeSelf()) << "the ring goes once faded";
    EXPECT_NEAR(ring->transform().localScale().x, 1.0f, 1e-4f);

    Input::Push(PlatformEvent::PointerDown(Engine::kMouseLeft, {500, 800}));
    Step();
    StepSeconds(0.35);
    Input::Push(PlatformEvent::PointerUp(Engine::kMouseLeft, {500, 800}));
    Step();
    // The first ring had already gone, so an active ring here could only come from this press of
    // over 0.35 s.
    EXPECT_FALSE(ring->gameObject().activeSelf()) << "held 0.3 s or longer: no ring";
}

TEST_F(PointerTest, PTwiceFadesItOutAgainAndItsContainerGoes) {
    Key(Engine::KeyCode::P);
    Key(Engine::KeyCode::P);
    EXPECT_FALSE(pointer->IsPointerEnabled());
    EXPECT_TRUE(container->activeSelf()) << "still fading";
    StepSeconds(0.5);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(pointerImage->alpha(), 0.0f);

    // Back on before the fade-out ends: the ended fade must not take the container away.
    Key(Engine::KeyCode::P);
    Key(Engine::KeyCode::P);
    // Called directly, with no frame in between, so the fade-out from the second P is still
    // running. The 0.6 s that follow outlast it, as 0.5 s was enough for the fade above.
    pointer->EnablePointer();
    StepSeconds(0.6);
    EXPECT_TRUE(pointer->IsPointerEnabled());
    EXPECT_TRUE(container->activeSelf());
    EXPECT_FLOAT_EQ(pointerImage->alpha(), 1.0f);
}

TEST_F(PointerTest, InAPlayersGamePDoesNothing) {
    // Turned off after the fixture has run its first frame with it on, so the mode has to be
    // respected when P is pressed, not just at start-up.
    Engine::Application::SetDeveloperMode(false);
    Key(Engine::KeyCode::P);
    StepSeconds(0.5);
    EXPECT_FALSE(pointer->IsPointerEnabled());
    EXPECT_FALSE(container->activeSelf());
}

using CreativesSceneTest = Engine::Testing::SceneTest;

TEST_F(CreativesSceneTest, ThePreviewsShowOneAtATimeHalfASecondEach) {
    Tween::CreateHost();
    auto* preview = Create("Store Preview")->AddComponent<StoreCharactersPreview>();
    Engine::GameObject* skins[3];
    for (int i = 0; i < 3; ++i) {
        skins[i] = Create("Skin " + std::to_string(i));
        preview->previews.emplace_back(skins[i]);
    }
    preview->previews.emplace_back();  // a missing preview is skipped over
    Step();
    // One character per skin, '1' for active: "010" means the second skin alone is showing.
    auto shown = [&] {
        std::string s;
        for (auto* skin : skins) s += skin->activeSelf() ? '1' : '0';
        return s;
    };
    preview->TakeScreenshots();
    EXPECT_TRUE(preview->IsProceeding());
    EXPECT_EQ(shown(), "000");
    Step();
    EXPECT_EQ(shown(), "100");
    preview->TakeScreenshots();  // ignored while it runs
    StepSeconds(0.5);
    EXPECT_EQ(shown(), "010");
    StepSeconds(0.5);
    EXPECT_EQ(shown(), "001");
    // Covers the third skin's half second with room for another, so the check holds whether or not
    // the empty entry takes up time of its own.
    StepSeconds(1.1);
    EXPECT_EQ(shown(), "000");
    EXPECT_FALSE(preview->IsProceeding());
}

TEST_F(CreativesSceneTest, TheMovementEndPointIsLogged) {
    auto* calculator = Create("Calculator")->AddComponent<MovementCalculator>();
    calculator->startX = 1;
    calculator->startY = 2;
    calculator->speed = 10;
    calculator->angle = 90;
    calculator->Button();
    // Angle 90 adds the whole speed to x (1 + 10 = 11) and angle 0 adds it to y (2 + 10 = 12), so
    // degrees are counted from the y axis towards x. The tolerance is for 90, where a
    // floating-point cosine is not exactly zero.
    EXPECT_NEAR(calculator->resultX, 11.0f, 1e-5f);
    EXPECT_NEAR(calculator->resultY, 2.0f, 1e-5f);
    calculator->angle = 0;
    calculator->Button();
    EXPECT_EQ(calculator->resultX, 1.0f);
    EXPECT_EQ(calculator->resultY, 12.0f);
    EXPECT_TRUE(log.Contains("1 : 12"));
}

}  // namespace
