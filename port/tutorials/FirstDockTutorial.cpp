/*
 * Leads a new player through the first pier: unload the ship, fill the container, take the money,
 * hire a worker, upgrade the ship and reach the next level. LinkPierBehaviour must come first,
 * since EnterStage does nothing without a linked pier. EnterStage sets the scene for a given stage
 * and subscribes to the event that ends it; the On... handlers then carry the player onward, each
 * swapping its subscription for the next one. Progress is the shared state that lets a handler
 * ignore an event that comes in the wrong stage. Unsubscribe undoes every subscription made here,
 * so a new one must be added there too.
 */
#include "port/tutorials/FirstDockTutorial.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "port/containers/ContainerBehavior.h"
#include "port/containers/ContainersPierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceController.h"
#include "progression/ui/UIGame.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

void FirstDockTutorial::Reflect(Engine::TypeBuilder<FirstDockTutorial>& t) {
    t.Field("tutorialId", &FirstDockTutorial::tutorialId)
        .Field("pierSpawnPoint", &FirstDockTutorial::pierSpawnPoint)
        .Field("shipPreviewPoint", &FirstDockTutorial::shipPreviewPoint);
}

void FirstDockTutorial::LinkPierBehaviour(PierBehavior* pier) {
    auto* containers = dynamic_cast<ContainersPierBehavior*>(pier);
    // A null pier passes this check and simply unlinks the tutorial; only a pier of another type
    // is reported, and then the earlier link stays in place.
    if (pier && !containers) {
        Engine::Debug::LogError("[Tutorial]: {} is led on a containers pier, not on '{}'", ToString(tutorialId),
                                pier->gameObject().name());
        return;
    }
    // A second link (the pier opened again) starts from clean subscriptions.
    Unsubscribe();
    // Replaced only after Unsubscribe, which reaches the old pier's events through this handle.
    // Assigned earlier, it would leave the old pier's zones still calling this tutorial.
    pierBehavior = containers;
    playerBehavior = PlayerBehavior::Instance();
    gameUI = UIController::GetPage<UIGame>();
}

void FirstDockTutorial::HideMenuButtons() {
    UIGame* page = gameUI.get();
    if (!page) return;
    page->HideStoreButton();
    page->HideUpgradeButton();
    page->HideMapButton();
}

ShipBehavior* FirstDockTutorial::Ship() const {
    ContainersPierBehavior* pier = pierBehavior.get();
    return pier ? pier->Ship() : nullptr;
}

// Prepares the pier for a stage from any starting point, so each case sets the zones it depends on
// instead of counting on an earlier stage having run.
void FirstDockTutorial::EnterStage(int stage) {
    ContainersPierBehavior* pier = pierBehavior.get();
    if (!pier) return;
    // Drops the handlers of whatever stage was active; the case below adds back only what its own
    // stage needs.
    Unsubscribe();
    ContainerBehavior* container = pier->FirstContainer();
    switch (stage) {
        case STAGE_FISH_DELIVERING: {
            AdsManager::PauseInterstitial();
            HideMenuButtons();
            // A new player is shown how to steer until the first touch.
            if (FloatingJoystick* joystick = FloatingJoystick::Instance()) joystick->ActivateTutor();
            if (PlayerBehavior* player = playerBehavior.get()) {
                // Without a spawn point the player keeps the current position and only the
                // rotation is set.
                if (Engine::Transform* spawn = pierSpawnPoint.get()) PlayerBehavior::SetPosition(spawn->position());
                PlayerBehavior::SetRotation(Engine::Math::Euler(0.0f, SPAWN_YAW, 0.0f));
                player->EnableAgent();
                // Read after the move above, so the camera aims at the new position and not at the
                // old one.
                TutorialCamera::SetTargetPosition(PlayerBehavior::Position());
            }
            DisableZone(pier->WorkersUpgradePoint());
            DisableZone(pier->ShipUpgradePoint());
            DisableZone(pier->FirstContainerUpgradePoint());
            if (container) container->Disable();
            // The delivery zone stays off until the player has picked up the fish; the focus
            // callback in OnPlayerPickedAllFishes turns it on again.
            if (EntityStorageExtractorBehavior* zone = pier->FirstContainerExtractor()) zone->gameObject().SetActive(false);
            if (ShipBehavior* ship = Ship()) {
                ship->Disable();
                // The ship arrives some time later, so the callback holds a handle instead of a
                // bare this and checks it, in case the tutorial is gone by then.
                Engine::Handle<FirstDockTutorial> self(this);
                ship->ArriveFromSpawnPoint([self] {
                    if (FirstDockTutorial* tutorial = self.get()) tutorial->OnShipArrived();
                });
            }
            // First link of this stage's chain: storage filled, storage emptied, money picked up.
            // Each handler subscribes the next one, so the steps count only in this order.
            if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
                storage->OnFilled.Add(this, &FirstDockTutorial::OnPlayerPickedAllFishes);
            break;
        }
        case STAGE_WORKER_HIRING: {
            AdsManager::PauseInterstitial();
            FloatingJoystick::DisableJoystick();  // the focus gives it back when it ends
            HideMenuButtons();
            DisableZone(pier->ShipUpgradePoint());
            DisableZone(pier->FirstContainerUpgradePoint());
            // Closed here even though it is this stage's goal; the callback given to Focus opens
            // it, so the player cannot buy before the camera has shown the place.
            DisableZone(pier->WorkersUpgradePoint());
            if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint()) {
                // The callback goes through a handle to the zone, so it does not keep a bare
                // pointer while the focus runs.
                Engine::Handle<UpgradePurchaseZoneBehavior> workers(zone);
                Focus(zone->transform().position(), WORKERS_FOCUS_TIME,
                      [workers] { ActivateZone(workers.get(), true); });
            } else {
                // Nothing to look at; the joystick comes back at once.
                FloatingJoystick::EnableJoystick();
            }
            SubscribeWorkerHired();
            break;
        }
        case STAGE_SHIP_UPGRADING:
            AdsManager::PauseInterstitial();
            HideMenuButtons();
            DisableZone(pier->FirstContainerUpgradePoint());
            DisableZone(pier->WorkersUpgradePoint());
            // This stage has no camera focus, so its zone opens at once and the joystick is left
            // alone.
            ActivateZone(pier->ShipUpgradePoint(), true);
            SubscribeShipUpgraded();
            break;
        // Nothing on the pier is closed and no menu button is hidden here, as OnShipUpgraded has
        // already opened them for good. Only the wait for the level remains.
        case STAGE_SECOND_LEVEL:
            AdsManager::PauseInterstitial();
            SubscribeNewLevel();
            break;
        default:
            break;
    }
}

// Called when the ship's arrival ends. The stage may have changed by then, and a ship without a
// filled pile gets no arrow.
void FirstDockTutorial::OnShipArrived() {
    if (Progress() != STAGE_FISH_DELIVERING) return;
    ShipBehavior* ship = Ship();
    ShipPileComplex* complex = ship ? ship->GetNonEmptyPileComplex() : nullptr;
    // Uses the position stored in the complex, not the pile's live transform.
    if (complex) ShowArrowAbove(complex->StoragePosition(), ARROW_HEIGHT);
}

// Sends the player from the ship to the container. It unsubscribes itself first, so filling the
// storage again later does not replay the camera focus.
void FirstDockTutorial::OnPlayerPickedAllFishes() {
    if (Progress() != STAGE_FISH_DELIVERING) return;
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
        storage->OnFilled.Remove(this, &FirstDockTutorial::OnPlayerPickedAllFishes);
    HideArrow();
    ContainersPierBehavior* pier = pierBehavior.get();
    ContainerBehavior* container = pier ? pier->FirstContainer() : nullptr;
    // Looks at the container if there is one, otherwise at its parking place, and without a pier
    // at the player's own position, so Focus always has a valid target.
    const Engine::Vector3 target = container ? container->transform().position()
                                             : (pier ? pier->FirstContainerParkPosition() : PlayerBehavior::Position());
    Engine::Handle<FirstDockTutorial> self(this);
    Focus(target, CONTAINER_FOCUS_TIME, [self] {
        // Everything is looked up again when the callback runs, because the tutorial, the pier or
        // the container may have changed since the focus began.
        FirstDockTutorial* tutorial = self.get();
        ContainersPierBehavior* p = tutorial ? tutorial->pierBehavior.get() : nullptr;
        if (!p) return;
        if (ContainerBehavior* c = p->FirstContainer()) c->Arrive();
        if (EntityStorageExtractorBehavior* zone = p->FirstContainerExtractor()) {
            zone->gameObject().SetActive(true);
            tutorial->ShowArrowAbove(zone->transform().position(), ARROW_HEIGHT);
        }
    });
    // Added right away and not inside the callback, so the delivery is noticed however long the
    // focus takes.
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
        storage->OnEmptied.Add(this, &FirstDockTutorial::OnPlayerDeliveredAllFishes);
}

// The fish are delivered but the stage goes on: progress stays at STAGE_FISH_DELIVERING until the
// money is picked up. The money pile is watched only from here, so money taken earlier does not
// advance the tutorial.
void FirstDockTutorial::OnPlayerDeliveredAllFishes() {
    if (Progress() != STAGE_FISH_DELIVERING) return;
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
        storage->OnEmptied.Remove(this, &FirstDockTutorial::OnPlayerDeliveredAllFishes);
    if (ContainersPierBehavior* pier = pierBehavior.get())
        if (MoneyStackBehaviour* stack = pier->MoneyPile()) stack->OnMoneyPickedUp().Add(this, &FirstDockTutorial::OnMoneyPickedUp);
    HideArrow();
}

void FirstDockTutorial::OnMoneyPickedUp() {
    if (Progress() != STAGE_FISH_DELIVERING) return;
    ContainersPierBehavior* pier = pierBehavior.get();
    if (pier)
        if (MoneyStackBehaviour* stack = pier->MoneyPile()) stack->OnMoneyPickedUp().Remove(this, &FirstDockTutorial::OnMoneyPickedUp);
    // Progress moves before the worker zone opens, because OnWorkerHired ignores a purchase made
    // while the old stage is still set.
    SetProgress(STAGE_WORKER_HIRING);
    if (pier) ActivateZone(pier->WorkersUpgradePoint(), true);
    HideArrow();
    // Subscribes here as well as in EnterStage, so the tutorial continues in the same session
    // without entering the stage anew.
    SubscribeWorkerHired();
}

// The first purchase in the worker zone ends the hiring stage. The handler removes itself, so
// later hires do not run it again.
void FirstDockTutorial::OnWorkerHired() {
    if (Progress() != STAGE_WORKER_HIRING) return;
    ContainersPierBehavior* pier = pierBehavior.get();
    if (pier)
        if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint())
            zone->OnBought.Remove(this, &FirstDockTutorial::OnWorkerHired);
    // Set before the ship zone opens, for the same reason as in OnMoneyPickedUp: OnShipUpgraded
    // checks the stage.
    SetProgress(STAGE_SHIP_UPGRADING);
    if (pier) ActivateZone(pier->ShipUpgradePoint(), true);
    HideArrow();
    SubscribeShipUpgraded();
}

// Ends the guided part. It reopens the worker zone, opens the first container's upgrade zone,
// which the earlier stages kept closed, and gives back the three menu buttons that HideMenuButtons
// took away.
void FirstDockTutorial::OnShipUpgraded() {
    if (Progress() != STAGE_SHIP_UPGRADING) return;
    ContainersPierBehavior* pier = pierBehavior.get();
    if (pier) {
        if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint())
            zone->OnShipPartInstalled.Remove(this, &FirstDockTutorial::OnShipUpgraded);
        ActivateZone(pier->WorkersUpgradePoint(), true);
        ActivateZone(pier->FirstContainerUpgradePoint(), false);
    }
    if (UIGame* page = gameUI.get()) {
        page->ShowUpgradeButton();
        page->ShowStoreButton();
        page->ShowMapButton();
    }
    HideArrow();
    SetProgress(STAGE_SECOND_LEVEL);
    // From here the player is free to play; only the next experience level is awaited.
    SubscribeNewLevel();
}

// Guards by level and not by progress: a call at level 1 is ignored, one at level 2 or above
// finishes the tutorial.
void FirstDockTutorial::OnNewLevelReached() {
    if (ExperienceController::CurrentLevel() <= 1) return;
    // Ends the pause of interstitial ads that each stage in EnterStage requests.
    AdsManager::UnpauseInterstitial(INTERSTITIAL_UNPAUSE_SECONDS);
    FinishTutorial();
}

void FirstDockTutorial::SubscribeWorkerHired() {
    ContainersPierBehavior* pier = pierBehavior.get();
    if (UpgradePurchaseZoneBehavior* zone = pier ? pier->WorkersUpgradePoint() : nullptr) {
        // Removing before adding keeps one subscription when both a handler and EnterStage
        // subscribe for the same stage. Otherwise one purchase could call the handler twice. The
        // two methods below follow the same pattern.
        zone->OnBought.Remove(this, &FirstDockTutorial::OnWorkerHired);
        zone->OnBought.Add(this, &FirstDockTutorial::OnWorkerHired);
    }
}

void FirstDockTutorial::SubscribeShipUpgraded() {
    ContainersPierBehavior* pier = pierBehavior.get();
    if (MultiUpgradePurchaseZoneBehavior* zone = pier ? pier->ShipUpgradePoint() : nullptr) {
        zone->OnShipPartInstalled.Remove(this, &FirstDockTutorial::OnShipUpgraded);
        zone->OnShipPartInstalled.Add(this, &FirstDockTutorial::OnShipUpgraded);
    }
}

void FirstDockTutorial::SubscribeNewLevel() {
    ExperienceController::OnLevelIncreased().Remove(this, &FirstDockTutorial::OnNewLevelReached);
    ExperienceController::OnLevelIncreased().Add(this, &FirstDockTutorial::OnNewLevelReached);
}

// Removes handlers without checking which were added, so it can be called in any stage. The zones
// and the money pile are found through the linked pier, so the link must still point to the pier
// that was subscribed to.
void FirstDockTutorial::Unsubscribe() {
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) {
        storage->OnFilled.Remove(this, &FirstDockTutorial::OnPlayerPickedAllFishes);
        storage->OnEmptied.Remove(this, &FirstDockTutorial::OnPlayerDeliveredAllFishes);
    }
    if (ContainersPierBehavior* pier = pierBehavior.get()) {
        if (MoneyStackBehaviour* stack = pier->MoneyPile()) stack->OnMoneyPickedUp().Remove(this, &FirstDockTutorial::OnMoneyPickedUp);
        if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint())
            zone->OnBought.Remove(this, &FirstDockTutorial::OnWorkerHired);
        if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint())
            zone->OnShipPartInstalled.Remove(this, &FirstDockTutorial::OnShipUpgraded);
    }
    ExperienceController::OnLevelIncreased().Remove(this, &FirstDockTutorial::OnNewLevelReached);
}

void FirstDockTutorial::OnDestroy() {
    // The player's storage, the pier and the experience events can outlive this object and were
    // given its bare pointer, so they must let go of it before it is destroyed.
    Unsubscribe();
    HideArrow();
}

}  // namespace Orvane::Kelporia
