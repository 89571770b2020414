#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/particles/PlayerTriggerZone.h"
#include "progression/tutorials/ITutorial.h"

namespace Orvane::Kelporia {
class MoneyStackBehaviour;
class TutorialArrowCase;
class UIGame;
}  // namespace Orvane::Kelporia

namespace Orvane::Kelporia::Fishing {

class FishingController;
class FishingCustomerBehavior;
class FishingRodPlaceBehavior;
class FishingTutorialSave;
class FishingZoneBehavior;

// The first fishing request of a save, step by step: the camera shows the customer, the player
// takes a one-fish request from him, the camera shows the fishing spot, the player fishes, and
// the tutorial ends when the customer's money is picked up.
class FishingTutorial final : public Engine::Behaviour, public ITutorial {
public:
    static constexpr int TUTORIAL_REQUEST_REWARD = 200;
    static constexpr int STAGE_TAKE_REQUEST = 0;
    static constexpr int STAGE_FISHING = 1;
    static constexpr int STAGE_MONEY_PICKUP = 2;
    static constexpr float CUSTOMER_PREVIEW_TIME = 2.5f;  // seconds the camera rests on the customer
    static constexpr float PIER_PREVIEW_TIME = 2.0f;      // seconds it rests on the fishing spot
    static constexpr float PIER_PREVIEW_DELAY = 1.5f;     // seconds from the request to that view
    static constexpr float ARROW_HEIGHT = 9.0f;           // metres above the fishing spot
    static constexpr float ROD_STAND_DELAY = 0.5f;        // seconds from the end to the rod stand

    const char* TypeName() const override { return "FishingTutorial"; }
    static void Reflect(Engine::TypeBuilder<FishingTutorial>& t);

    TutorialID tutorialId = TutorialID::Fishing;
    Engine::Handle<PlayerTriggerZone> playerTriggerZone;  // in front of the customer
    Engine::Handle<Engine::GameObject> cameraCustomerPreviewPoint;
    Engine::Handle<Engine::GameObject> cameraPierPreviewPoint;
    Engine::Handle<Engine::GameObject> cameraFishingRodsPoint;

    TutorialID GetTutorialID() const override { return tutorialId; }
    bool IsActive() const override;
    bool IsFinished() const override;
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override;
    void Initialise() override;
    void StartTutorial() override;
    void FinishTutorial() override;
    // Developer aid: back to the first stage.
    void ResetTutorial();

    void LinkFishingController(FishingController* controller);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const TutorialArrowCase* Arrow() const { return tutorialArrow.get(); }
    const std::shared_ptr<FishingTutorialSave>& SaveData() const { return saveData; }

private:
    void OnPlayerCloseToCustomer();
    void OnFishingStarted();
    void OnFishingFinished();
    void OnMoneyPicked();
    void ShowFishingSpot();
    void SubscribeMoneyPicked();
    void Unsubscribe();
    void SendProgressAnalytics(int tutorialProgress, const std::string& eventName);
    MoneyStackBehaviour* CustomerStack() const;

    bool isInitialised = false;
    std::shared_ptr<FishingTutorialSave> saveData;
    Engine::Handle<FishingController> fishingController;
    Engine::Handle<FishingCustomerBehavior> fishingCustomer;
    Engine::Handle<FishingZoneBehavior> fishingZone;
    Engine::Handle<FishingRodPlaceBehavior> fishingRodPlace;
    Engine::Handle<UIGame> gameUI;
    std::shared_ptr<TutorialArrowCase> tutorialArrow;
    Engine::Connection startedConnection{};
    Engine::Connection finishedConnection{};
    Engine::Connection moneyConnection{};
};

}  // namespace Orvane::Kelporia::Fishing
