#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "port/tutorials/PierTutorialBase.h"

namespace Orvane::Kelporia {

class ContainersPierBehavior;
class PlayerBehavior;
class ShipBehavior;
class UIGame;

// The first steps on the containers pier: the first ship sails in, the player carries its fish
// into the first container and picks up the pay, hires the crew, buys a ship part, and plays
// on until experience level 2. Interstitials wait until then.
class FirstDockTutorial final : public PierTutorialBase {
public:
    static constexpr int STAGE_FISH_DELIVERING = 0;
    static constexpr int STAGE_WORKER_HIRING = 1;
    static constexpr int STAGE_SHIP_UPGRADING = 2;
    static constexpr int STAGE_SECOND_LEVEL = 3;
    static constexpr float SPAWN_YAW = -55.0f;        // degrees about the vertical
    static constexpr float ARROW_HEIGHT = 10.0f;      // metres above what it marks
    static constexpr float CONTAINER_FOCUS_TIME = 1.4f;
    static constexpr float WORKERS_FOCUS_TIME = 1.6f;
    static constexpr int INTERSTITIAL_UNPAUSE_SECONDS = 20;

    const char* TypeName() const override { return "FirstDockTutorial"; }
    static void Reflect(Engine::TypeBuilder<FirstDockTutorial>& t);

    FirstDockTutorial() { tutorialId = TutorialID::FirstDock; }

    Engine::Handle<Engine::Transform> pierSpawnPoint;
    Engine::Handle<Engine::Transform> shipPreviewPoint;

    void LinkPierBehaviour(PierBehavior* pier) override;
    bool IsLinked() const override { return pierBehavior.get() != nullptr; }
    ContainersPierBehavior* Pier() const { return pierBehavior.get(); }
    UIGame* GameUI() const { return gameUI.get(); }

    void OnDestroy() override;

private:
    void EnterStage(int stage) override;
    void OnShipArrived();
    void OnPlayerPickedAllFishes();
    void OnPlayerDeliveredAllFishes();
    void OnMoneyPickedUp();
    void OnWorkerHired();
    void OnShipUpgraded();
    void OnNewLevelReached();
    void SubscribeWorkerHired();
    void SubscribeShipUpgraded();
    void SubscribeNewLevel();
    void Unsubscribe();
    ShipBehavior* Ship() const;
    // The in-game page's store, upgrades and map buttons stay away until the first ship part.
    void HideMenuButtons();

    Engine::Handle<PlayerBehavior> playerBehavior;
    Engine::Handle<ContainersPierBehavior> pierBehavior;
    Engine::Handle<UIGame> gameUI;
};

}  // namespace Orvane::Kelporia
