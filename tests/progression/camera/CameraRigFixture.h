/*
 * Builds a working camera rig for the tests and offers short reads of its state. The constructor
 * makes the player and the joystick first, then wires the rig while its object is inactive,
 * activates it, sets the target and runs one frame, so a test begins with the main camera shown
 * and following. Static state in the game classes outlives a world, so the pause flags are cleared
 * at the start.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/tween/Tween.h"
#include "progression/camera/CameraController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/ui/UIGame.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {

// A headless world with a tween host and the game's camera rig: a main and a tutorial virtual
// camera under the rig's object, the brain on the rendered camera, a player the main camera
// follows and the floating joystick.
class CameraRigTest : public Engine::Testing::WorldTest {
protected:
    CameraRigTest() {
        Tween::CreateHost();
        PlayerBehavior::IsPurchasePaused = false;
        UIGame::IsSeagulPaused = false;
        player = Create("Player");
        player->AddComponent<PlayerBehavior>();
        Engine::GameObject* canvas = Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        joystick = Create("Joystick", &canvas->transform());
        Engine::RectTransform::Of(*joystick);
        joystick->AddComponent<FloatingJoystick>();
        rigObject = Create("Main Camera");
        // Kept inactive until the brain, the blends and the camera list are in place, since the
        // controller registers its cameras when the object is activated.
        rigObject->SetActive(false);
        rigObject->AddComponent<Engine::Camera>();
        brain = rigObject->AddComponent<Engine::CameraBrain>();
        brain->customBlends = std::make_shared<Engine::CameraBlendSettings>();
        // Tests that wait for a blend to end rely on this length of one second.
        brain->defaultBlend = {Engine::CameraBlendStyle::EaseInOut, 1.0f};
        rig = rigObject->AddComponent<CameraController>();
        rig->cameraBrain = brain;
        rig->virtualCameras.push_back(MakeCase("Main Virtual Camera", CameraType::Main, {0, 20, -20}));
        rig->virtualCameras.push_back(MakeCase("Tutorial Virtual Camera", CameraType::Tutorial, {0, 25, -15}));
        rigObject->SetActive(true);
        CameraController::SetMainTarget(&player->transform());
        Step(0.05);  // the tween host and the brain have started
    }

    // Needs rigObject, which becomes the camera's parent. The caller must add the result to a
    // controller before that controller starts; mainCameraOffset is left for start-up to fill.
    VirtualCameraCase MakeCase(const std::string& name, CameraType type, Engine::Vector3 offset) {
        Engine::GameObject* go = Create(name, &rigObject->transform());
        auto* camera = go->AddComponent<Engine::VirtualCamera>();
        camera->SetFollowOffset(offset);
        go->AddComponent<Engine::CameraOffset>();
        VirtualCameraCase c;
        c.cameraType = type;
        c.virtualCamera = camera;
        return c;
    }

    static float Now() { return Engine::Time::time(); }
    static CameraType Shown() { return CameraController::ActiveVirtualCamera()->cameraType; }
    Engine::Vector3 Target() const { return TutorialCamera::Target()->position(); }

    // Purchases and the seagull offer paused, and the joystick off.
    static bool FocusPauses() { return PlayerBehavior::IsPurchasePaused && UIGame::IsSeagulPaused; }
    // Reads the joystick's own switch, whatever the state of the canvas above it.
    bool JoystickShown() const { return joystick->activeSelf(); }

    // The world owns these objects; the pointers hold only as long as it does.
    Engine::GameObject* player = nullptr;
    Engine::GameObject* joystick = nullptr;
    Engine::GameObject* rigObject = nullptr;
    Engine::CameraBrain* brain = nullptr;
    CameraController* rig = nullptr;
};

}  // namespace Orvane::Kelporia::Testing
