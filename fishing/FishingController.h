#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeBuilder.h"
#include "fishing/FishCounts.h"
#include "fishing/FishingRV.h"
#include "fishing/FishingRequestSpawner.h"
#include "port/upgrades/UpgradeType.h"
#include "progression/experience/IXPLockable.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {
class FishingRodUpgrade;
class LockedByXPIndicator;
class PlayerBehavior;
class UIGame;
class UIRewardWindow;
}  // namespace Orvane::Kelporia

namespace Orvane::Kelporia::Fishing {

class FishBehavior;
class FishesDatabase;
class FishingAreaBehavior;
class FishingCustomerBehavior;
class FishingFloatBehavior;
class FishingRequest;
class FishingRodBehavior;
class FishingRodPlaceBehavior;
class FishingTutorial;
class FishingZoneBehavior;
class FishSpawner;
class UIFishing;

// The fishing mode of a level: the active request and its hook budget, the fish in the water,
// and the switch of camera, interface, water colour and graphics level while the player fishes.
// The seaport initialises it once, after its piers; an experience lock opens it.
class FishingController final : public Engine::Behaviour, public IXPLockable {
public:
    static constexpr const char* BASE_COLOR = "_BaseColor";
    static constexpr float FISH_DEPTH = -6.0f;           // world height of swimming fish
    static constexpr int WATER_FISH_COUNT = 4;           // fish kept in the water once the tutorial is over
    static constexpr int TUTORIAL_BOOTS = 3;
    static constexpr int TUTORIAL_HOOKS = 4;
    static constexpr int EXTRA_HOOKS = 2;                // granted for a rewarded video
    static constexpr int REWARDED_REQUEST_FISH = 3;
    static constexpr float BORDER_DISTANCE = 2.0f;       // metres from a border where fish turn back
    static constexpr float BORDER_STEER = 0.05f;         // share of the way to the centre per frame
    static constexpr float CAMERA_MOVE_TIME = 1.0f;      // seconds
    static constexpr float WATER_COLOR_TIME = 0.3f;      // seconds
    static constexpr float EXIT_DELAY = 0.6f;            // seconds from the last catch to the end
    static constexpr float CUSTOMER_DELAY = 1.0f;        // seconds from the end to the customer's answer
    static constexpr float ROWS_UPDATE_DELAY = 0.4f;     // seconds from a good catch to its row
    static constexpr float HOOKS_UPDATE_DELAY = 0.3f;    // seconds from a hook to its counter
    static constexpr float TOP_PANEL_DELAY = 0.3f;       // seconds from the end to the HUD's top panel
    static constexpr float CUSTOMER_FOCUS_TIME = 1.5f;   // seconds the HUD button shows the customer
    static constexpr float MONEY_PICKED_RV_DELAY = 4.0f; // seconds from a pick-up to the special offer

    const char* TypeName() const override { return "FishingController"; }
    static void Reflect(Engine::TypeBuilder<FishingController>& t);

    UpgradeType fishingRodeUpgradeType = UpgradeType::FishingRod_L1;
    LockedByXPItem lockedType = LockedByXPItem::FishPlace_L1_D1_N1;
    FishingRequestSpawner fishingRequestSpawner;
    FishingRV fishingRV;
    std::shared_ptr<Fishing::FishesDatabase> fishesDatabase;
    Engine::Handle<FishingZoneBehavior> fishingZone;
    Engine::Handle<FishingAreaBehavior> fishingArea;
    Engine::Handle<FishingRodPlaceBehavior> fishingRodPlace;
    Engine::Handle<FishingCustomerBehavior> fishingCustomer;
    Engine::Handle<LockedByXPIndicator> lockedByXPIndicator;
    Engine::Handle<Fishing::FishingTutorial> fishingTutorial;
    Engine::Handle<Engine::GameObject> fishingCameraTarget;
    std::shared_ptr<Engine::Material> waterMaterial;
    Engine::Color fishingWaterColor{0.2f, 0.6f, 0.8f, 0.6f};

    Engine::Event<> OnFishingStarted;
    Engine::Event<> OnFishingFinished;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Initialise();
    bool IsInitialised() const { return isInitialised; }

    // A request becomes the active one; dropped while another is active.
    void SetRequirements(const FishingRequest& request);
    void ActivateRequest(int fishesAmount);
    void ActivateRewardedRequest(int rewardAmount);
    int GetRewardAmount() const;
    int GetRVRewardAmount() const;
    // Money x of a normal request for the level's rewarded amount m and a draw r in [0.1, 0.2].
    static int RewardAmountFor(int rvMoney, float r);
    void ActivateFishingRV(float delay);
    void OnRequestCompleted();
    void PlayerEnteredZone();
    void PlayerLeavedZone();
    void OnTutorialFinished();
    void DisableRewardedObject() { fishingRV.Disable(); }
    void DEVSetRequest();
    void OnObjectUnlocked(LockedByXPItem lockedByXPItem) override;
    // Leaves the mode (the last requested fish, a refused hook offer, or the page's close button).
    void ExitFishing();

    // The HUD's fishing button: shows the customer of the open request.
    static void FocusCustomer();

    static FishingController* Instance() { return instance.get(); }
    // The float of the level's water (null without a fishing controller).
    static FishingFloatBehavior* FishingFloat();
    static Fishing::FishesDatabase* FishesDatabase();
    const std::shared_ptr<FishSpawner>& Spawner() const { return fishSpawner; }

    FishingCustomerBehavior* FishingCustomer() const { return fishingCustomer.get(); }
    FishingZoneBehavior* FishingZone() const { return fishingZone.get(); }
    FishingRodPlaceBehavior* FishingRodPlace() const { return fishingRodPlace.get(); }
    Fishing::FishingTutorial* FishingTutorial() const { return fishingTutorial.get(); }
    FishingRequestSpawner& RequestSpawner() { return fishingRequestSpawner; }
    FishingRV& SpecialRequestOffer() { return fishingRV; }
    bool IsUnlocked() const { return isUnlocked; }
    void SetIsUnlocked(bool value) { isUnlocked = value; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    bool IsFishing() const { return isFishing; }
    bool IsRewardedRequest() const { return isRewardedRequest; }
    int HooksAmount() const { return hooksAmount; }
    const FishCounts& Requirements() const { return requirements; }
    const FishCounts& RequirementsLeft() const { return requirementsLeft; }
    const std::vector<FishType>& RequirementsWaiting() const { return requirementsWaiting; }
    const std::vector<FishType>& CaughtFishes() const { return caughtFishes; }
    const std::vector<Engine::Handle<FishBehavior>>& SwimmingFish() const { return swimmingFish; }
    int RequirementsInWaterCount() const { return requirementsInWaterCount; }
    const Engine::Color& InitialWaterColor() const { return initialWaterColor; }

private:
    void PlayerEnteredFishingZone();
    void StartFishing();
    void PopulateFishingArea();
    FishBehavior* SpawnRequiredFish();
    FishBehavior* SpawnOtherFish();
    void SpawnFish(FishType type, int count);
    FishBehavior* SpawnFish(FishType type);
    void OnFishHooked(FishBehavior* fish);
    void OnFishCaught(FishBehavior* fish);
    void OnMoreHooksGranted();
    void OnMoreHooksRegected();
    void OnMoneyPicked();
    // The rod casts again, or the float comes straight back when the player holds no rod.
    void ThrowRod();
    bool IsTutorialFinished() const;
    void SkipTutorialIfAsked();
    float CatchingDuration() const;
    const Engine::TemplateRef* RodTemplate() const;
    void SetWaterColor(const Engine::Color& color);
    void TweenWaterColor(const Engine::Color& color, std::function<void()> onComplete);
    void StopWaterTween();

    static inline Engine::Handle<FishingController> instance;

    Engine::Color initialWaterColor = Engine::Color::White();
    std::shared_ptr<FishSpawner> fishSpawner;
    Engine::Handle<UIGame> uiGame;
    Engine::Handle<UIFishing> uiFishing;
    Engine::Handle<PlayerBehavior> player;
    bool isWaitingOnHover = false;
    Engine::Handle<FishingRodBehavior> rod;
    std::vector<FishType> caughtFishes;
    FishCounts requirements;
    FishCounts requirementsLeft;
    std::vector<FishType> requirementsWaiting;
    std::vector<Engine::Handle<FishBehavior>> swimmingFish;
    int requirementsInWaterCount = 0;
    int hooksAmount = 0;
    Engine::Handle<UIRewardWindow> uiRewardWindow;
    bool shouldRespawnHoverboard = false;
    FishingRodUpgrade* fishingRodUpgrade = nullptr;  // owned by the upgrades registry
    bool isUnlocked = false;
    bool isActive = false;
    bool isRewardedRequest = false;
    bool isFishing = false;  // between the zone's start and the end of ExitFishing
    bool isInitialised = false;
    std::shared_ptr<TweenCase> waterTween;
    std::shared_ptr<TweenCase> cameraTween;
};

}  // namespace Orvane::Kelporia::Fishing
