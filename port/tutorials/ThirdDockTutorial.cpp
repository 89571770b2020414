/*
 * Leads the player through the food-place pier as a chain of events: buy the boat, bring fish to
 * the converter, fillets to the chef bar and a dish to the first table, then hire the crew.
 * EnterStage starts a saved stage; after that each handler checks the stage, drops its own
 * subscription when its step is complete and prepares the next. All the kitchen steps share
 * STAGE_CONVERTER, so the record cannot tell them apart and a restart there begins again at the
 * ship's pile. Camera callbacks hold handles, as the tutorial or its target may be gone when they
 * run.
 */
#include "port/tutorials/ThirdDockTutorial.h"

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/ChefConverterBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/storage/StorageBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourceExtractorBehavior.h"

namespace Orvane::Kelporia {

namespace {
// A null component gives a zero vector, so the result does not tell a missing part from one
// standing at the origin. Check the pointer first where that matters.
Engine::Vector3 PositionOf(const Engine::Component* component) {
    return component ? component->transform().position() : Engine::Vector3{0.0f};
}
}  // namespace

void ThirdDockTutorial::Reflect(Engine::TypeBuilder<ThirdDockTutorial>& t) {
    t.Field("tutorialId", &ThirdDockTutorial::tutorialId);
}

// Only a non-null pier that fails the cast is an error, and it leaves the earlier link untouched.
// Null goes through and clears the pier, the food place and the kitchen handles.
void ThirdDockTutorial::LinkPierBehaviour(PierBehavior* pier) {
    auto* food = dynamic_cast<FoodPlacePierBehavior*>(pier);
    if (pier && !food) {
        Engine::Debug::LogError("[Tutorial]: {} is led on a food-place pier, not on '{}'", ToString(tutorialId),
                                pier->gameObject().name());
        return;
    }
    // Has to run while the old handles are still set: Unsubscribe reaches the zones and both
    // intakes through pierBehavior and foodPlaceBehavior.
    Unsubscribe();
    pierBehavior = food;
    foodPlaceBehavior = food ? food->GetFoodPlaceBehavior() : nullptr;
    LinkKitchen();
}

// Tables are chosen by their place in the bar's list: index 0 receives the first dish, index 1 is
// the one shown at the end. A bar with a single table leaves lockedTable null, and no bar clears
// all three handles. It only overwrites handles, so it can be repeated whenever one is found
// empty.
void ThirdDockTutorial::LinkKitchen() {
    FoodPlaceBehavior* place = foodPlaceBehavior.get();
    ChefBarBehavior* bar = place ? place->ChefBar() : nullptr;
    chefBarBehavior = bar;
    firstTable = bar && !bar->tables.empty() ? bar->tables[0].get() : nullptr;
    lockedTable = bar && bar->tables.size() > 1 ? bar->tables[1].get() : nullptr;
}

ChefBarBehavior* ThirdDockTutorial::ChefBar() {
    // Tries again in case the bar was not there when the pier was linked. The food place itself is
    // not looked up again, so if that handle is empty only a new LinkPierBehaviour call helps.
    if (!chefBarBehavior) LinkKitchen();
    return chefBarBehavior.get();
}

// Called on entering each of the three playable stages, since a restart may begin at any of them.
// OnWorkerHired is where the badge is shown again.
void ThirdDockTutorial::HideLockedTableBadge() {
    if (!lockedTable) LinkKitchen();
    if (FoodPlaceTable* table = lockedTable.get())
        if (LockedByXPIndicator* badge = table->LockedByXPIndicatorOf()) badge->gameObject().SetActive(false);
}

void ThirdDockTutorial::EnterStage(int stage) {
    FoodPlacePierBehavior* pier = pierBehavior.get();
    if (!pier) return;
    // Old subscriptions go before the counters are reset, so a stage entered twice starts clean.
    // For example, a restart after eight fish went into the converter enters STAGE_CONVERTER with
    // all four counters at 0 and asks for ten fish again.
    Unsubscribe();
    fishesPickedAmount = 0;
    fishesPlacedToConverterAmount = 0;
    filetsPickedAmount = 0;
    filetsDeliveredAmount = 0;
    switch (stage) {
        case STAGE_BOAT_PURCHASE:
            DisableZone(pier->WorkersUpgradePoint());
            DisableZone(pier->ShipUpgradePoint());
            if (ShipBehavior* ship = pier->Ship()) ship->HideTreasure();
            HideLockedTableBadge();
            if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint()) {
                Engine::Handle<ThirdDockTutorial> self(this);
                Engine::Handle<MultiUpgradePurchaseZoneBehavior> boat(zone);
                // The zone stays disabled until the camera arrives, then opens and gets its arrow
                // together. That arrow is the tutorial's own, so OnBoatPurchased can remove it
                // with HideArrow.
                Focus(zone->transform().position(), BOAT_FOCUS_TIME, [self, boat] {
                    ThirdDockTutorial* tutorial = self.get();
                    MultiUpgradePurchaseZoneBehavior* z = boat.get();
                    if (!tutorial || !z) return;
                    ActivateZone(z, false);
                    tutorial->ShowArrowAbove(z->transform().position(), ZONE_ARROW_HEIGHT);
                });
                zone->OnShipPartInstalled.Add(this, &ThirdDockTutorial::OnBoatPurchased);
            }
            break;
        case STAGE_CONVERTER:
            DisableZone(pier->WorkersUpgradePoint());
            HideLockedTableBadge();
            FocusPile();
            break;
        case STAGE_WORKER_HIRE:
            DisableZone(pier->WorkersUpgradePoint());
            HideLockedTableBadge();
            FocusWorkersZone();
            break;
        // OnWorkerHired saves STAGE_TEST, which lands here, so a finished tutorial subscribes to
        // nothing when started again.
        default:
            break;
    }
}

// Three pickup handlers take turns on this one event. Removing before adding guards the counts: a
// handler subscribed twice could count each item double and reach ten after five fish.
void ThirdDockTutorial::SubscribeToStored(void (ThirdDockTutorial::*handler)(ResourceType)) {
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) {
        storage->OnItemStored.Remove(this, handler);
        storage->OnItemStored.Add(this, handler);
    }
}

void ThirdDockTutorial::FocusPile() {
    FoodPlacePierBehavior* pier = pierBehavior.get();
    ShipBehavior* ship = pier ? pier->Ship() : nullptr;
    if (ShipPileComplex* complex = ship ? ship->GetNonEmptyPileComplex() : nullptr) {
        // Copied now because the arrow is placed later, when the pile complex may no longer be
        // there to ask.
        const Engine::Vector3 position = complex->StoragePosition();
        Engine::Handle<ThirdDockTutorial> self(this);
        Focus(position, FOCUS_TIME, [self, position] {
            if (ThirdDockTutorial* tutorial = self.get()) tutorial->ShowArrowAbove(position, PILE_ARROW_HEIGHT);
        });
    }
    // Done even when no filled pile was found, so pickups still count without the camera flight
    // and arrow.
    SubscribeToStored(&ThirdDockTutorial::OnPlayerPickedFish);
}

// Reached from EnterStage on a restart and from the camera callback that ends the table step. The
// zone opens when the camera arrives, but the purchase is listened for at once.
void ThirdDockTutorial::FocusWorkersZone() {
    FoodPlacePierBehavior* pier = pierBehavior.get();
    UpgradePurchaseZoneBehavior* zone = pier ? pier->WorkersUpgradePoint() : nullptr;
    if (!zone) return;
    Engine::Handle<UpgradePurchaseZoneBehavior> workers(zone);
    Focus(zone->transform().position(), FOCUS_TIME, [workers] { ActivateZone(workers.get(), true); });
    zone->OnBought.Remove(this, &ThirdDockTutorial::OnWorkerHired);
    zone->OnBought.Add(this, &ThirdDockTutorial::OnWorkerHired);
}

// Step 1: the boat is bought; the player is sent to the ship's cargo.
void ThirdDockTutorial::OnBoatPurchased() {
    // The stage check at the head of each handler turns away events that arrive after the tutorial
    // has moved on.
    if (Progress() != STAGE_BOAT_PURCHASE) return;
    FoodPlacePierBehavior* pier = pierBehavior.get();
    if (pier)
        if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint())
            zone->OnShipPartInstalled.Remove(this, &ThirdDockTutorial::OnBoatPurchased);
    // Must be saved before the pile step begins, since OnPlayerPickedFish ignores items while the
    // stage is still the boat purchase.
    SetProgress(STAGE_CONVERTER);
    if (pier)
        if (ShipBehavior* ship = pier->Ship()) ship->HideTreasure();
    HideArrow();
    FocusPile();
}

// Step 2: ten fish picked up; on to the converter's intake.
void ThirdDockTutorial::OnPlayerPickedFish(ResourceType type) {
    if (Progress() != STAGE_CONVERTER) return;
    // Only Fish_1 raises the count, though every stored item runs the check. The count never
    // falls, so the fish may be gathered over several trips; the ninth returns below and the tenth
    // goes on.
    if (type == ResourceType::Fish_1) ++fishesPickedAmount;
    if (fishesPickedAmount < FISHES_TO_PICK) return;
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
        storage->OnItemStored.Remove(this, &ThirdDockTutorial::OnPlayerPickedFish);
    HideArrow();
    FoodPlaceBehavior* place = foodPlaceBehavior.get();
    EntityStorageExtractorBehavior* intake = place ? place->intoConverterExtractor.get() : nullptr;
    if (!intake) return;
    const Engine::Vector3 position = intake->transform().position();
    Engine::Handle<ThirdDockTutorial> self(this);
    Focus(position, FOCUS_TIME, [self, position] {
        if (ThirdDockTutorial* tutorial = self.get()) tutorial->ShowArrowAbove(position, ZONE_ARROW_HEIGHT);
    });
    // Added at once, not when the camera arrives, so fish taken in during the flight are counted.
    intake->OnResourceExtracted.Add(this, &ThirdDockTutorial::OnFishAddedToConverter);
}

// Step 3: eight fish in the converter; the camera watches it cut, then the fillets are shown.
void ThirdDockTutorial::OnFishAddedToConverter(ResourceBehavior* item) {
    if (Progress() != STAGE_CONVERTER) return;
    FoodPlacePierBehavior* pier = pierBehavior.get();
    // Counts fish as the intake takes them, so those already cut still count. The type comes from
    // the pier, unlike the pickup step, which names Fish_1. Eight are enough, so two of the ten
    // picked may still be in the player's hands.
    if (item && pier && item->Type() == pier->BaseResourceType()) ++fishesPlacedToConverterAmount;
    if (fishesPlacedToConverterAmount < FISHES_TO_CONVERTER) return;
    FoodPlaceBehavior* place = foodPlaceBehavior.get();
    if (place)
        if (EntityStorageExtractorBehavior* intake = place->intoConverterExtractor.get())
            intake->OnResourceExtracted.Remove(this, &ThirdDockTutorial::OnFishAddedToConverter);
    HideArrow();
    ChefConverterBehavior* converter = place ? place->Converter() : nullptr;
    if (!converter) return;
    Engine::Handle<ThirdDockTutorial> self(this);
    Engine::Handle<ChefConverterBehavior> machine(converter);
    // The arrow is in the last callback, not the arrival one, so the machine is watched without it
    // and the arrow appears once the focus is over.
    Focus(converter->transform().position(), MACHINE_FOCUS_TIME, nullptr, [self, machine] {
        ThirdDockTutorial* tutorial = self.get();
        ChefConverterBehavior* c = machine.get();
        if (tutorial && c) tutorial->ShowArrowAbove(PositionOf(c->ProductExtractor()), ZONE_ARROW_HEIGHT);
    });
    // Starts before the camera is done, so a fillet picked up meanwhile is not missed.
    SubscribeToStored(&ThirdDockTutorial::OnPlayerPickedFilets);
}

// Step 4: three fillets picked up; on to the chef bar's intake.
void ThirdDockTutorial::OnPlayerPickedFilets(ResourceType type) {
    Engine::Debug::Log("OnPlayerPickedFilets {}", ResourceTypeName(type));
    if (Progress() != STAGE_CONVERTER) return;
    if (type == ResourceType::Fish_Fillet) ++filetsPickedAmount;
    // With one or two fillets picked the handler returns and stays subscribed; the third moves the
    // player on to the chef bar.
    if (filetsPickedAmount < FILLETS_TO_PICK) return;
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
        storage->OnItemStored.Remove(this, &ThirdDockTutorial::OnPlayerPickedFilets);
    HideArrow();
    ChefBarBehavior* bar = ChefBar();
    if (bar) {
        const Engine::Vector3 position = PositionOf(bar->IngredientsStorage());
        Engine::Handle<ThirdDockTutorial> self(this);
        Focus(position, FOCUS_TIME, [self, position] {
            if (ThirdDockTutorial* tutorial = self.get()) tutorial->ShowArrowAbove(position, ZONE_ARROW_HEIGHT);
        });
    }
    // The intake is reached through the food place, not the bar, so this subscription does not
    // depend on the bar being found above.
    if (FoodPlaceBehavior* place = foodPlaceBehavior.get())
        if (EntityStorageExtractorBehavior* intake = place->IngredientsExtractor())
            intake->OnResourceExtracted.Add(this, &ThirdDockTutorial::OnFilletPlaced);
}

// Step 5: three fillets in the chef bar; the camera watches the chef, then the dishes are shown.
void ThirdDockTutorial::OnFilletPlaced(ResourceBehavior* item) {
    // A null item becomes ResourceType::None, which gives the log line a type to name and leaves
    // the count unchanged.
    const ResourceType type = item ? item->Type() : ResourceType::None;
    Engine::Debug::Log("OnFilletPlaced {}", ResourceTypeName(type));
    if (Progress() != STAGE_CONVERTER) return;
    if (type == ResourceType::Fish_Fillet) ++filetsDeliveredAmount;
    if (filetsDeliveredAmount < FILLETS_TO_CHEF_BAR) return;
    if (FoodPlaceBehavior* place = foodPlaceBehavior.get())
        if (EntityStorageExtractorBehavior* intake = place->IngredientsExtractor())
            intake->OnResourceExtracted.Remove(this, &ThirdDockTutorial::OnFilletPlaced);
    HideArrow();
    if (ChefBarBehavior* bar = ChefBar()) {
        Engine::Handle<ThirdDockTutorial> self(this);
        Engine::Handle<ChefBarBehavior> machine(bar);
        // As at the converter, the arrow waits for the end of the focus. The dishes' position is
        // read only then, through the handle, so a bar destroyed meanwhile is skipped.
        Focus(bar->transform().position(), MACHINE_FOCUS_TIME, nullptr, [self, machine] {
            ThirdDockTutorial* tutorial = self.get();
            ChefBarBehavior* b = machine.get();
            if (tutorial && b) tutorial->ShowArrowAbove(PositionOf(b->DishesStorage()), ZONE_ARROW_HEIGHT);
        });
    }
    SubscribeToStored(&ThirdDockTutorial::OnPlayerPickedSushi);
}

// Step 6: a dish in the hands; on to the first table.
void ThirdDockTutorial::OnPlayerPickedSushi(ResourceType type) {
    Engine::Debug::Log("OnPlayerPickedSushi {}", ResourceTypeName(type));
    if (Progress() != STAGE_CONVERTER) return;
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) {
        storage->OnItemStored.Remove(this, &ThirdDockTutorial::OnPlayerPickedSushi);
        // The step now turns from items stored to items withdrawn; the removal first keeps one
        // subscription if this handler runs again.
        storage->OnItemWithdrawn.Remove(this, &ThirdDockTutorial::OnSushiPlacedOnTable);
        storage->OnItemWithdrawn.Add(this, &ThirdDockTutorial::OnSushiPlacedOnTable);
    }
    HideArrow();
    if (!firstTable) LinkKitchen();
    // No camera flight here: the arrow moves to the table at once and the player keeps control of
    // the view.
    if (FoodPlaceTable* table = firstTable.get()) ShowArrowAbove(table->transform().position(), ZONE_ARROW_HEIGHT);
}

// Step 7: the first dish left the hands; the kitchen is done, on to the crew.
void ThirdDockTutorial::OnSushiPlacedOnTable(ResourceType type) {
    Engine::Debug::Log("OnSushiPlacedOnTable {}", ResourceTypeName(type));
    // Withdrawing anything but Sushi_1 is ignored and the subscription stays, so the step keeps
    // waiting for the dish.
    if (Progress() != STAGE_CONVERTER || type != ResourceType::Sushi_1) return;
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
        storage->OnItemWithdrawn.Remove(this, &ThirdDockTutorial::OnSushiPlacedOnTable);
    HideArrow();
    // Saved before the camera moves, so a restart during the flight resumes at hiring and does not
    // repeat the kitchen.
    SetProgress(STAGE_WORKER_HIRE);
    if (!firstTable) LinkKitchen();
    Engine::Handle<ThirdDockTutorial> self(this);
    const Engine::Vector3 table = PositionOf(firstTable.get());
    // The crew zone is focused from the last callback, so the second flight starts only after the
    // first has ended. Until then OnWorkerHired is not subscribed on this path.
    Focus(table, TABLE_FOCUS_TIME, nullptr, [self] {
        if (ThirdDockTutorial* tutorial = self.get()) tutorial->FocusWorkersZone();
    });
}

// Step 8: the crew is hired; the camera shows the table that a later level opens.
void ThirdDockTutorial::OnWorkerHired() {
    if (Progress() != STAGE_WORKER_HIRE) return;
    if (FoodPlacePierBehavior* pier = pierBehavior.get())
        if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint())
            zone->OnBought.Remove(this, &ThirdDockTutorial::OnWorkerHired);
    HideArrow();
    if (!lockedTable) LinkKitchen();
    FoodPlaceTable* table = lockedTable.get();
    // A table its level has opened already keeps its badge away.
    if (LockedByXPIndicator* badge = table && table->IsLocked() ? table->LockedByXPIndicatorOf() : nullptr) {
        // The badge is shown from the camera's callback and may be gone by then, hence the handle.
        Engine::Handle<LockedByXPIndicator> shown(badge);
        badge->FocusCamera([shown] {
            if (LockedByXPIndicator* b = shown.get()) b->Show();
        });
    }
    // Saved whether or not there was a badge to show, and without waiting for the camera, so the
    // tutorial ends with the hiring itself.
    SetProgress(STAGE_TEST);
}

// Covers all eight handlers regardless of stage, so it relies on Remove accepting one that is not
// subscribed. EnterStage, relinking and OnDestroy all depend on this list being complete: a
// handler added elsewhere in the class must be removed here as well.
void ThirdDockTutorial::Unsubscribe() {
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) {
        storage->OnItemStored.Remove(this, &ThirdDockTutorial::OnPlayerPickedFish);
        storage->OnItemStored.Remove(this, &ThirdDockTutorial::OnPlayerPickedFilets);
        storage->OnItemStored.Remove(this, &ThirdDockTutorial::OnPlayerPickedSushi);
        storage->OnItemWithdrawn.Remove(this, &ThirdDockTutorial::OnSushiPlacedOnTable);
    }
    if (FoodPlacePierBehavior* pier = pierBehavior.get()) {
        if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint())
            zone->OnShipPartInstalled.Remove(this, &ThirdDockTutorial::OnBoatPurchased);
        if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint())
            zone->OnBought.Remove(this, &ThirdDockTutorial::OnWorkerHired);
    }
    if (FoodPlaceBehavior* place = foodPlaceBehavior.get()) {
        if (EntityStorageExtractorBehavior* intake = place->intoConverterExtractor.get())
            intake->OnResourceExtracted.Remove(this, &ThirdDockTutorial::OnFishAddedToConverter);
        if (EntityStorageExtractorBehavior* intake = place->IngredientsExtractor())
            intake->OnResourceExtracted.Remove(this, &ThirdDockTutorial::OnFilletPlaced);
    }
}

void ThirdDockTutorial::OnDestroy() {
    // The events hold a plain pointer to this object and must drop it before it goes; camera
    // callbacks need no such step, since their handles then resolve to null.
    Unsubscribe();
    HideArrow();
}

}  // namespace Orvane::Kelporia
