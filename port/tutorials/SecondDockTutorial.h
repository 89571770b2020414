#pragma once
#include "engine/core/Handle.h"
#include "port/tutorials/PierTutorialBase.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

class MarketPierBehavior;
class MarketPlaceBehavior;
class PlayerBehavior;

// The first steps on the market pier: buy its boat, carry ten fish to the first stall, hire the
// crew. The market's customers wait until the boat is bought.
class SecondDockTutorial final : public PierTutorialBase {
public:
    static constexpr int STAGE_BOAT_PURCHASE = 0;
    static constexpr int STAGE_RAW_STALL = 1;
    static constexpr int STAGE_WORKER_HIRE = 2;
    static constexpr int STAGE_TEST = 3;
    static constexpr int FISHES_TO_PICK = 10;
    static constexpr float ARROW_HEIGHT = 10.0f;
    static constexpr float LONG_FOCUS_TIME = 1.6f;
    static constexpr float SHORT_FOCUS_TIME = 1.4f;

    const char* TypeName() const override { return "SecondDockTutorial"; }
    static void Reflect(Engine::TypeBuilder<SecondDockTutorial>& t);

    SecondDockTutorial() { tutorialId = TutorialID::SecondDock; }

    void LinkPierBehaviour(PierBehavior* pier) override;
    bool IsLinked() const override { return pierBehavior.get() != nullptr; }
    MarketPierBehavior* Pier() const { return pierBehavior.get(); }
    int FishesPickedAmount() const { return fishesPickedAmount; }

    void OnDestroy() override;

private:
    void EnterStage(int stage) override;
    void OnBoatPurchased();
    void OnPlayerPickedFish(ResourceType type);
    void OnPlayerDeliveredAllFishes();
    void OnWorkerHired();
    void FocusWorkers(float freezeTime);
    void ShowPileArrow();
    void Unsubscribe();

    Engine::Handle<PlayerBehavior> playerBehavior;
    Engine::Handle<MarketPierBehavior> pierBehavior;
    Engine::Handle<MarketPlaceBehavior> marketPlaceBehavior;
    int fishesPickedAmount = 0;  // not saved: a reload counts from 0
};

}  // namespace Orvane::Kelporia
