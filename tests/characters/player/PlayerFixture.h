#pragma once
#include <memory>
#include <vector>

#include "characters/player/PlayerBehavior.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/FloatingJoystick.h"
#include "port/upgrades/MovementSpeedUpgrade.h"
#include "port/upgrades/PlayerCapacityUpgrade.h"
#include "progression/camera/CameraController.h"

namespace Orvane::Kelporia::Testing {

// A full-screen floating joystick on a 1080 x 1920 overlay; its stick has a radius of 100
// pixels, so a drag of 50 pixels is half a tilt.
inline FloatingJoystick* MakeJoystick(Engine::World& world) {
    Engine::Screen::SetResolution(1080, 1920);
    auto* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    world.SuspendActivation();
    auto* area = world.CreateGameObject("Joystick", &canvas->transform());
    Engine::RectTransform& rt = Engine::RectTransform::Of(*area);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    area->AddComponent<Engine::Image>()->SetAlpha(0);
    auto* bg = world.CreateGameObject("Background", &area->transform());
    Engine::RectTransform& bgRect = Engine::RectTransform::Of(*bg);
    bgRect.SetSizeDelta({200, 200});
    auto* bgImage = bg->AddComponent<Engine::Image>();
    bgImage->SetRaycastTarget(false);
    auto* h = world.CreateGameObject("Handle", &bg->transform());
    Engine::RectTransform::Of(*h).SetSizeDelta({80, 80});
    auto* hImage = h->AddComponent<Engine::Image>();
    hImage->SetRaycastTarget(false);
    auto* stick = area->AddComponent<FloatingJoystick>();
    stick->background = &bgRect;
    stick->handle = &Engine::RectTransform::Of(*h);
    stick->backgroundImage = bgImage;
    stick->handleImage = hImage;
    world.ResumeActivation();
    world.ActivateBuilt({area});
    return stick;
}

// The player's two upgrades: run speed 6 then 7, pile height 2 then 3.
inline std::vector<std::shared_ptr<BaseUpgrade>> MakePlayerUpgrades() {
    auto speed = std::make_shared<MovementSpeedUpgrade>();
    speed->upgradeType = UpgradeType::PlayerMoveSpeed;
    speed->upgrades.resize(2);
    speed->upgrades[0].playerMovementSpeed = 6;
    speed->upgrades[1].playerMovementSpeed = 7;
    speed->upgrades[1].price = 100;
    auto capacity = std::make_shared<PlayerCapacityUpgrade>();
    capacity->upgradeType = UpgradeType::PlayerCapacity;
    capacity->upgrades.resize(2);
    capacity->upgrades[0].pileHeight = 2;
    capacity->upgrades[0].shiftMultiplier = 0.3f;
    capacity->upgrades[1].pileHeight = 3;
    capacity->upgrades[1].shiftMultiplier = 0.4f;
    capacity->upgrades[1].price = 100;
    return {speed, capacity};
}

// The player on an object that starts inactive, so that its agent's speed (8) and
// acceleration (12) are set before the player reads them on creation.
inline PlayerBehavior* MakeAgentPlayer(Engine::World& world, const Engine::Vector3& at, int layer = 0) {
    auto* go = world.CreateGameObject("Player");
    go->SetActive(false);
    go->SetTag("Player");
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    go->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 2, 0.5f});
    auto* agent = go->AddComponent<Engine::NavMeshAgent>();
    agent->SetSpeed(8);
    agent->SetAcceleration(12);
    auto* player = go->AddComponent<PlayerBehavior>();
    player->agent = agent;
    go->SetActive(true);
    return player;
}

// Presses at `at` and drags the finger by `offset` screen pixels over two frames, keeping it down.
inline void Tilt(Engine::ScriptedInput& in, Engine::Vector2 at, Engine::Vector2 offset) {
    in.PressAt(at).DragTo(at + offset, 2);
}

}  // namespace Orvane::Kelporia::Testing
