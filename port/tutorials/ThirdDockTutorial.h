#pragma once
#include "engine/core/Handle.h"
#include "port/tutorials/PierTutorialBase.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

class ChefBarBehavior;
class FoodPlaceBehavior;
class FoodPlacePierBehavior;
class FoodPlaceTable;
class ResourceBehavior;

// The first steps on the food-place pier: buy its boat, run the kitchen once by hand (fish into
// the converter, fillets into the chef bar, a dish to the first table), then hire the crew, after
// which the camera shows the locked second table.
class ThirdDockTutorial final : public PierTutorialBase {
public:
    static constexpr int STAGE_BOAT_PURCHASE = 0;
    static constexpr int STAGE_CONVERTER = 1;
    static constexpr int STAGE_WORKER_HIRE = 2;
    static constexpr int STAGE_TEST = 3;
    static constexpr int FISHES_TO_PICK = 10;
    static constexpr int FISHES_TO_CONVERTER = 8;
    static constexpr int FILLETS_TO_PICK = 3;
    static constexpr int FILLETS_TO_CHEF_BAR = 3;
    static constexpr float PILE_ARROW_HEIGHT = 10.0f;
    static constexpr float ZONE_ARROW_HEIGHT = 7.0f;
    static constexpr float BOAT_FOCUS_TIME = 1.6f;
    static constexpr float FOCUS_TIME = 1.4f;
    static constexpr float MACHINE_FOCUS_TIME = 6.0f;  // the camera watches a machine at work
    static constexpr float TABLE_FOCUS_TIME = 2.0f;

    const char* TypeName() const override { return "ThirdDockTutorial"; }
    static void Reflect(Engine::TypeBuilder<ThirdDockTutorial>& t);

    ThirdDockTutorial() { tutorialId = TutorialID::ThirdDock; }

    void LinkPierBehaviour(PierBehavior* pier) override;
    bool IsLinked() const override { return pierBehavior.get() != nullptr; }
    FoodPlacePierBehavior* Pier() const { return pierBehavior.get(); }
    FoodPlaceTable* FirstTable() const { return firstTable.get(); }
    FoodPlaceTable* LockedTable() const { return lockedTable.get(); }
    int FishesPickedAmount() const { return fishesPickedAmount; }
    int FishesPlacedToConverterAmount() const { return fishesPlacedToConverterAmount; }
    int FiletsPickedAmount() const { return filetsPickedAmount; }
    int FiletsDeliveredAmount() const { return filetsDeliveredAmount; }

    void OnDestroy() override;

private:
    void EnterStage(int stage) override;
    // The chef bar and its tables 0 and 1 as the food place has them now (the bar is replaced
    // when it is upgraded).
    void LinkKitchen();
    ChefBarBehavior* ChefBar();
    // Keeps the locked table's badge away until the crew is hired.
    void HideLockedTableBadge();
    void FocusPile();
    void FocusWorkersZone();
    void SubscribeToStored(void (ThirdDockTutorial::*handler)(ResourceType));

    void OnBoatPurchased();
    void OnPlayerPickedFish(ResourceType type);
    void OnFishAddedToConverter(ResourceBehavior* item);
    void OnPlayerPickedFilets(ResourceType type);
    void OnFilletPlaced(ResourceBehavior* item);
    void OnPlayerPickedSushi(ResourceType type);
    void OnSushiPlacedOnTable(ResourceType type);
    void OnWorkerHired();
    void Unsubscribe();

    Engine::Handle<FoodPlacePierBehavior> pierBehavior;
    Engine::Handle<FoodPlaceBehavior> foodPlaceBehavior;
    Engine::Handle<ChefBarBehavior> chefBarBehavior;
    Engine::Handle<FoodPlaceTable> firstTable;
    Engine::Handle<FoodPlaceTable> lockedTable;
    // Not saved: a reload within the kitchen stage counts from 0.
    int fishesPickedAmount = 0;
    int fishesPlacedToConverterAmount = 0;
    int filetsPickedAmount = 0;
    int filetsDeliveredAmount = 0;
};

}  // namespace Orvane::Kelporia
