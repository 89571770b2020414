#pragma once
#include "engine/core/Handle.h"
#include "port/tutorials/PierTutorialBase.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

class FoodPlaceBehavior;
class FoodPlacePierBehavior;
class ResourceBehavior;

// The first steps on the food-place pier: buy its boat, carry the fish into the kitchen by
// hand, hire the crew.
class ThirdDockTutorial final : public PierTutorialBase {
public:
    static constexpr int STAGE_BOAT_PURCHASE = 0;
    static constexpr int STAGE_CONVERTER = 1;
    static constexpr int STAGE_WORKER_HIRE = 2;
    static constexpr int STAGE_TEST = 3;
    static constexpr int FISHES_TO_PICK = 10;
    static constexpr int FISHES_TO_CONVERTER = 8;
    static constexpr float PILE_ARROW_HEIGHT = 10.0f;
    static constexpr float ZONE_ARROW_HEIGHT = 7.0f;
    static constexpr float BOAT_FOCUS_TIME = 1.6f;
    static constexpr float FOCUS_TIME = 1.4f;

    const char* TypeName() const override { return "ThirdDockTutorial"; }
    static void Reflect(Engine::TypeBuilder<ThirdDockTutorial>& t);

    ThirdDockTutorial() { tutorialId = TutorialID::ThirdDock; }

    void LinkPierBehaviour(PierBehavior* pier) override;
    bool IsLinked() const override { return pierBehavior.get() != nullptr; }
    FoodPlacePierBehavior* Pier() const { return pierBehavior.get(); }
    int FishesPickedAmount() const { return fishesPickedAmount; }
    int FishesPlacedToConverterAmount() const { return fishesPlacedToConverterAmount; }

    void OnDestroy() override;

private:
    void EnterStage(int stage) override;
    void FocusPile();
    void OnBoatPurchased();
    void OnPlayerPickedFish(ResourceType type);
    void OnFishAddedToConverter(ResourceBehavior* item);
    void OnWorkerHired();
    void Unsubscribe();

    Engine::Handle<FoodPlacePierBehavior> pierBehavior;
    Engine::Handle<FoodPlaceBehavior> foodPlaceBehavior;
    // Not saved: a reload within the kitchen stage counts from 0.
    int fishesPickedAmount = 0;
    int fishesPlacedToConverterAmount = 0;
};

}  // namespace Orvane::Kelporia
