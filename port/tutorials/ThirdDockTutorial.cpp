#include "port/tutorials/ThirdDockTutorial.h"

#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

void ThirdDockTutorial::Reflect(Engine::TypeBuilder<ThirdDockTutorial>& t) {
    t.Field("tutorialId", &ThirdDockTutorial::tutorialId);
}

void ThirdDockTutorial::LinkPierBehaviour(PierBehavior* pier) {
    auto* food = dynamic_cast<FoodPlacePierBehavior*>(pier);
    if (pier && !food) {
        Engine::Debug::LogError("[Tutorial]: {} is led on a food-place pier, not on '{}'", ToString(tutorialId),
                                pier->gameObject().name());
        return;
    }
    Unsubscribe();
    pierBehavior = food;
    foodPlaceBehavior = food ? food->GetFoodPlaceBehavior() : nullptr;
}

void ThirdDockTutorial::EnterStage(int stage) {
    FoodPlacePierBehavior* pier = pierBehavior.get();
    if (!pier) return;
    Unsubscribe();
    fishesPickedAmount = 0;
    fishesPlacedToConverterAmount = 0;
    switch (stage) {
        case STAGE_BOAT_PURCHASE:
            DisableZone(pier->WorkersUpgradePoint());
            DisableZone(pier->ShipUpgradePoint());
            if (ShipBehavior* ship = pier->Ship()) ship->HideTreasure();
            if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint()) {
                Engine::Handle<ThirdDockTutorial> self(this);
                Engine::Handle<MultiUpgradePurchaseZoneBehavior> boat(zone);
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
            FocusPile();
            break;
        case STAGE_WORKER_HIRE:
            DisableZone(pier->WorkersUpgradePoint());
            if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint()) {
                Engine::Handle<UpgradePurchaseZoneBehavior> workers(zone);
                Focus(zone->transform().position(), FOCUS_TIME, [workers] { ActivateZone(workers.get(), true); });
                zone->OnBought.Add(this, &ThirdDockTutorial::OnWorkerHired);
            }
            break;
        default:
            break;
    }
}

void ThirdDockTutorial::FocusPile() {
    FoodPlacePierBehavior* pier = pierBehavior.get();
    ShipBehavior* ship = pier ? pier->Ship() : nullptr;
    if (ShipPileComplex* complex = ship ? ship->GetNonEmptyPileComplex() : nullptr) {
        const Engine::Vector3 position = complex->StoragePosition();
        Engine::Handle<ThirdDockTutorial> self(this);
        Focus(position, FOCUS_TIME, [self, position] {
            if (ThirdDockTutorial* tutorial = self.get()) tutorial->ShowArrowAbove(position, PILE_ARROW_HEIGHT);
        });
    }
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage()) {
        storage->OnItemStored.Remove(this, &ThirdDockTutorial::OnPlayerPickedFish);
        storage->OnItemStored.Add(this, &ThirdDockTutorial::OnPlayerPickedFish);
    }
}

void ThirdDockTutorial::OnBoatPurchased() {
    if (Progress() != STAGE_BOAT_PURCHASE) return;
    FoodPlacePierBehavior* pier = pierBehavior.get();
    if (pier)
        if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint())
            zone->OnShipPartInstalled.Remove(this, &ThirdDockTutorial::OnBoatPurchased);
    SetProgress(STAGE_CONVERTER);
    if (pier)
        if (ShipBehavior* ship = pier->Ship()) ship->HideTreasure();
    HideArrow();
    FocusPile();
}

void ThirdDockTutorial::OnPlayerPickedFish(ResourceType type) {
    if (Progress() != STAGE_CONVERTER) return;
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
    intake->OnResourceExtracted.Add(this, &ThirdDockTutorial::OnFishAddedToConverter);
}

void ThirdDockTutorial::OnFishAddedToConverter(ResourceBehavior* item) {
    if (Progress() != STAGE_CONVERTER) return;
    FoodPlacePierBehavior* pier = pierBehavior.get();
    if (item && pier && item->Type() == pier->BaseResourceType()) ++fishesPlacedToConverterAmount;
    if (fishesPlacedToConverterAmount < FISHES_TO_CONVERTER) return;
    if (FoodPlaceBehavior* place = foodPlaceBehavior.get())
        if (EntityStorageExtractorBehavior* intake = place->intoConverterExtractor.get())
            intake->OnResourceExtracted.Remove(this, &ThirdDockTutorial::OnFishAddedToConverter);
    // The kitchen's own steps follow here once the food place has its converter and chef bar.
    HideArrow();
}

void ThirdDockTutorial::OnWorkerHired() {
    if (Progress() != STAGE_WORKER_HIRE) return;
    if (FoodPlacePierBehavior* pier = pierBehavior.get())
        if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint())
            zone->OnBought.Remove(this, &ThirdDockTutorial::OnWorkerHired);
    HideArrow();
    SetProgress(STAGE_TEST);
}

void ThirdDockTutorial::Unsubscribe() {
    if (SimpleEntityStorageBehavior* storage = PlayerBehavior::Storage())
        storage->OnItemStored.Remove(this, &ThirdDockTutorial::OnPlayerPickedFish);
    if (FoodPlacePierBehavior* pier = pierBehavior.get()) {
        if (MultiUpgradePurchaseZoneBehavior* zone = pier->ShipUpgradePoint())
            zone->OnShipPartInstalled.Remove(this, &ThirdDockTutorial::OnBoatPurchased);
        if (UpgradePurchaseZoneBehavior* zone = pier->WorkersUpgradePoint())
            zone->OnBought.Remove(this, &ThirdDockTutorial::OnWorkerHired);
    }
    if (FoodPlaceBehavior* place = foodPlaceBehavior.get())
        if (EntityStorageExtractorBehavior* intake = place->intoConverterExtractor.get())
            intake->OnResourceExtracted.Remove(this, &ThirdDockTutorial::OnFishAddedToConverter);
}

void ThirdDockTutorial::OnDestroy() {
    Unsubscribe();
    HideArrow();
}

}  // namespace Orvane::Kelporia
