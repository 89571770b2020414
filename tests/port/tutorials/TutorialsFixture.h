/*
 * Adds to the level fixture the scene objects that tutorials rely on, all of them ready before a
 * test loads its level. The constructor builds the camera rig, starts the tutorial camera, then
 * wires the controller and the player's stack while activation is suspended, and initialises the
 * controller last. Tests reach the results through controller and stack, and raise the stack's
 * events to stand for the player loading and unloading.
 */
#pragma once
#include <memory>

#include "characters/player/PlayerBehavior.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "progression/camera/CameraController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/tutorials/TutorialController.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/storage/ResourcePileData.h"
#include "tests/port/level/LevelFixture.h"

namespace Orvane::Kelporia::Testing {

// The level tests' world with what the tutorials use of the main scene: the camera rig, the
// tutorial controller with an arrow, and the player's carried stack.
class TutorialsTest : public LevelTest {
protected:
    TutorialsTest() {
        BuildCameraRig();
        TutorialCamera::Init();
        // The template must be registered before ObjectTemplate() looks it up under the same name
        // a few lines below.
        Engine::Testing::AddFixtureTemplate(*world, "Test Arrow", R"({"name": "Test Arrow"})");
        world->SuspendActivation();
        Engine::GameObject* controllerObject = Create("Tutorial Controller");
        controller = controllerObject->AddComponent<TutorialController>();
        controller->arrowPrefab = ObjectTemplate("Test Arrow");
        Engine::GameObject* carried = Create("Carried", &player->transform());
        stack = carried->AddComponent<SimpleEntityStorageBehavior>();
        auto data = std::make_shared<ResourcePileData>();
        // With resources of size 1 in each direction this comes to 1 x 6 x 1, a single column of
        // six places.
        data->dimensions = {1, 6, 1};
        data->resourceDimensions = {1, 1, 1};
        data->isOrderly = true;
        data->speed = 5;
        stack->data = data;
        // The player's storage and stack are the same component, so an event a test raises on
        // stack is an event of what the player carries.
        player->storage = stack;
        world->ResumeActivation();
        // The stack hangs under the player and not under the controller, so both objects have to
        // be listed.
        world->ActivateBuilt({controllerObject, carried});
        controller->Initialise();
    }

    // The main camera with the main and tutorial virtual cameras, as the main scene has them.
    void BuildCameraRig() {
        Engine::GameObject* rigObject = Create("Main Camera");
        // The rig stays inactive while it is put together, so its components first wake when the
        // brain and both virtual cameras are in place. The cameras are created as its children and
        // are held back with it.
        rigObject->SetActive(false);
        rigObject->AddComponent<Engine::Camera>();
        auto* brain = rigObject->AddComponent<Engine::CameraBrain>();
        // Empty settings: no blend between the two cameras is customised.
        brain->customBlends = std::make_shared<Engine::CameraBlendSettings>();
        auto* rig = rigObject->AddComponent<CameraController>();
        rig->cameraBrain = brain;
        for (CameraType type : {CameraType::Main, CameraType::Tutorial}) {
            Engine::GameObject* go = Create("Virtual Camera", &rigObject->transform());
            VirtualCameraCase c;
            c.cameraType = type;
            c.virtualCamera = go->AddComponent<Engine::VirtualCamera>();
            rig->virtualCameras.push_back(c);
        }
        rigObject->SetActive(true);
    }

    // A component of T on its own new object, enabled.
    template <class T>
    T* Add(const char* name) {
        // The component is already awake when it is returned. One that needs fields set before it
        // wakes has to be built step by step, as the constructor does with the stack.
        world->SuspendActivation();
        Engine::GameObject* object = Create(name);
        T* component = object->AddComponent<T>();
        world->ResumeActivation();
        world->ActivateBuilt({object});
        return component;
    }

    // Both are set by this constructor, so constructors and tests of derived fixtures can use them
    // at once.
    TutorialController* controller = nullptr;
    SimpleEntityStorageBehavior* stack = nullptr;
};

}  // namespace Orvane::Kelporia::Testing
