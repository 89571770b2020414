/*
 * Runs the market pier's steps from events raised by the purchase zones and by the storage the
 * player carries items in. EnterStage sets up the stage held in the record; from there the
 * handlers lead on, each checking the saved stage, dropping its own subscription once its step is
 * done and preparing what follows. A pier must be linked first, since EnterStage does nothing
 * without one. Camera callbacks hold handles because their targets may be gone when they run.
 */
#include "port/tutorials/SecondDockTutorial.h"

#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/StallBehavior.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "port/piers/MarketPierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia {

void SecondDockTutorial::Reflect(Engine::TypeBuilder<SecondDockTutorial>& t) {
    t.Field("tutorialId", &SecondDockTutorial::tutorialId);
}

// A pier of another type is refused and the earlier link stays in place. Null is not an error: it
// passes the check and clears the link, after which IsLinked() is false.
void SecondDockTutorial::LinkPierBehaviour(PierBehavior* pier) {
    auto* market = dynamic_cast<MarketPierBehavior*>(pier);
    if (pier && !market) {
        Engine::Debug::LogError("[Tutorial]: {} is led on a market pier, not on '{}'", ToString(tutorialId),
                                pier->gameObject().name());
        return;
    }
    // Must come before the handles change, because Unsubscribe finds the old pier's zones through
    // pierBehavior.
    Unsubscribe();
    pierBehavior = market;
    playerBehavior = PlayerBehavior::Instance();
    marketPlaceBehavior = market ? market->Marketplace() : nullptr;
}

void SecondDockTutorial::EnterStage(int stage) {
    MarketPierBehavior* pier = pierBehavior.get();
    if (!pier) return;
    // Clearing first lets a stage be entered again without a second set of subscriptions. This and
    // the counter reset happen even for a stage the switch does not know.
    Unsubscribe();
    fishesPickedAmount = 0;
    switch (stage) {
        case STAGE_BOAT_PURCHASE:
            DisableZone(pier->WorkersUpgradePoint());
            DisableZone(pier->ShipUpgradePoint());
            if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint()) {
                Engine::Handle<MultiUpgradePurchaseZoneBehavior> boat(zone);
                // The zone was disabled above and opens only when the camera arrives, so the
                // player sees it appear.
                Focus(zone->transform().position(), LONG_FOCUS_TIME, [boat] {
                    if (MultiUpgradePurchaseZoneBehavior* z = boat.get()) {
                        ActivateZone(z, true);
                        z->CreateNavigationArrow();
                    }
                });
                // Subscribed at once, not in the camera callback, so the purchase is heard
                // whatever happens to the flight.
                zone->OnShipPartInstalled.Add(this, &SecondDockTutorial::OnBoatPurchased);
            }
            break;
        case STAGE_RAW_STALL: {
            DisableZone(pier->WorkersUpgradePoint());
            ShipBehavior* ship = pier->Ship();
            ShipPileComplex* complex = ship ? ship->GetNonEmptyPileComplex() : nullptr;
            if (complex) {
                // This stage is entered here only from a saved record; in continuous play
                // OnBoatPurchased sets up the same step without the camera flight.
                Engine::Handle<SecondDockTutorial> self(this);
                Focus(complex->StoragePosition(), LONG_FOCUS_TIME, [self] {
                    if (SecondDockTutorial* tutorial = self.get()) tutorial->ShowPileArrow();
                });
            }
            if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
                storage->OnItemStored.Add(this, &SecondDockTutorial::OnPlayerPickedFish);
            break;
        }
        case STAGE_WORKER_HIRE:
            DisableZone(pier->WorkersUpgradePoint());
            FocusWorkers(SHORT_FOCUS_TIME);
            break;
        default:
            break;
    }
}

// Looks the pile up again instead of reusing a position, since the cargo may have changed while
// the camera flew. With no filled pile no arrow is shown.
void SecondDockTutorial::ShowPileArrow() {
    MarketPierBehavior* pier = pierBehavior.get();
    ShipBehavior* ship = pier ? pier->Ship() : nullptr;
    if (ShipPileComplex* complex = ship ? ship->GetNonEmptyPileComplex() : nullptr)
        ShowArrowAbove(complex->StoragePosition(), ARROW_HEIGHT);
}

void SecondDockTutorial::FocusWorkers(float freezeTime) {
    MarketPierBehavior* pier = pierBehavior.get();
    UpgradePurchaseZoneBehavior* zone = pier ? pier->WorkersUpgradePoint() : nullptr;
    if (!zone) return;
    Engine::Handle<UpgradePurchaseZoneBehavior> workers(zone);
    Focus(zone->transform().position(), freezeTime, [workers] { ActivateZone(workers.get(), true); });
    // Both EnterStage and OnPlayerDeliveredAllFishes lead here; removing before adding keeps a
    // single subscription on either path.
    zone->OnBought.Remove(this, &SecondDockTutorial::OnWorkerHired);
    zone->OnBought.Add(this, &SecondDockTutorial::OnWorkerHired);
}

void SecondDockTutorial::OnBoatPurchased() {
    if (Progress() != STAGE_BOAT_PURCHASE) return;
    if (MarketPierBehavior* pier = pierBehavior.get())
        if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint())
            zone->OnShipPartInstalled.Remove(this, &SecondDockTutorial::OnBoatPurchased);
    // The stage has to change before fish are picked up, because OnPlayerPickedFish ignores items
    // stored in any other stage.
    SetProgress(STAGE_RAW_STALL);
    HideArrow();
    ShowPileArrow();
    fishesPickedAmount = 0;
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) {
        storage->OnItemStored.Remove(this, &SecondDockTutorial::OnPlayerPickedFish);
        storage->OnItemStored.Add(this, &SecondDockTutorial::OnPlayerPickedFish);
    }
}

void SecondDockTutorial::OnPlayerPickedFish(ResourceType type) {
    if (Progress() != STAGE_RAW_STALL) return;
    // Counts pickups and never goes down, so fish need not be carried all at once: six picked, put
    // down, then four more make 10. Other types leave the count alone; at 9 the handler returns,
    // at 10 it goes on.
    if (type == ResourceType::Fish_1) ++fishesPickedAmount;
    if (fishesPickedAmount < FISHES_TO_PICK) return;
    SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage();
    if (storage) storage->OnItemStored.Remove(this, &SecondDockTutorial::OnPlayerPickedFish);
    HideArrow();
    MarketPlaceBehavior* market = marketPlaceBehavior.get();
    StallBehavior* stall = market && !market->stalls.empty() ? market->stalls[0].Stall.get() : nullptr;
    if (stall) {
        Engine::Handle<SecondDockTutorial> self(this);
        Engine::Handle<StallBehavior> stallHandle(stall);
        Focus(stall->transform().position(), SHORT_FOCUS_TIME, [self, stallHandle] {
            SecondDockTutorial* tutorial = self.get();
            StallBehavior* s = stallHandle.get();
            if (!tutorial || !s) return;
            if (ResourcePileExtractorBehavior* intake = s->MarketCustomerExtractor())
                tutorial->ShowArrowAbove(intake->transform().position(), ARROW_HEIGHT);
        });
    }
    // Listening for an empty storage starts only now, so running empty before the tenth fish does
    // not end the stage. It is also added when no stall was found, which costs only the camera
    // flight and arrow.
    if (storage) storage->OnEmptied.Add(this, &SecondDockTutorial::OnPlayerDeliveredAllFishes);
}

void SecondDockTutorial::OnPlayerDeliveredAllFishes() {
    if (Progress() != STAGE_RAW_STALL) return;
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
        storage->OnEmptied.Remove(this, &SecondDockTutorial::OnPlayerDeliveredAllFishes);
    HideArrow();
    // Saved before the flight to the crew zone, so a restart from here resumes at hiring instead
    // of asking for ten fish again.
    SetProgress(STAGE_WORKER_HIRE);
    FocusWorkers(SHORT_FOCUS_TIME);
}

void SecondDockTutorial::OnWorkerHired() {
    if (Progress() != STAGE_WORKER_HIRE) return;
    if (MarketPierBehavior* pier = pierBehavior.get())
        if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint())
            zone->OnBought.Remove(this, &SecondDockTutorial::OnWorkerHired);
    // STAGE_TEST has no case in EnterStage, so starting the tutorial again after this sets up no
    // step.
    SetProgress(STAGE_TEST);
}

// Drops all the handlers whichever stage added them, and so relies on Remove accepting one that is
// not subscribed. A handler added to this class needs its removal here too.
void SecondDockTutorial::Unsubscribe() {
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) {
        storage->OnItemStored.Remove(this, &SecondDockTutorial::OnPlayerPickedFish);
        storage->OnEmptied.Remove(this, &SecondDockTutorial::OnPlayerDeliveredAllFishes);
    }
    if (MarketPierBehavior* pier = pierBehavior.get()) {
        if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint())
            zone->OnShipPartInstalled.Remove(this, &SecondDockTutorial::OnBoatPurchased);
        if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint())
            zone->OnBought.Remove(this, &SecondDockTutorial::OnWorkerHired);
    }
}

void SecondDockTutorial::OnDestroy() {
    // The events were given a plain pointer to this object, so they must let go of it before it is
    // destroyed.
    Unsubscribe();
    HideArrow();
}

}  // namespace Orvane::Kelporia
