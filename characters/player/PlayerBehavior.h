#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Ease.h"
#include "resources/carried/IStorageCarrier.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/storage/ResourcePileData.h"

namespace Orvane {
class Joystick;
class Pool;
class TweenCase;
}

namespace Orvane::Kelporia::Fishing {
class FishingRodBehavior;
}

namespace Orvane::Kelporia {

class BuyingPoint;
class CurrencyParticleSystem;
class HoverboardBehavior;
class HoverboardSettings;
class PlayerGraphics;
class WaterStreamBehavior;
class MovementSpeedUpgrade;
class PlayerCapacityUpgrade;
class StoreProduct;
struct VirtualCameraCase;

// The single player character: runs under the floating joystick, carries one pile on its back,
// pays money into the purchase points it stands in and pushes the main camera back in the
// negative-x part of the level. Other systems reach it only through its static accessors.
// Its looks: the skin model, dust at each step, the jetpack's flight over water with its two
// jets, and the hoverboard it rides.
class PlayerBehavior final : public Engine::Behaviour, public IStorageCarrier {
public:
    static constexpr float RUN_INPUT_THRESHOLD = 0.1f;   // squared stick length above which the player runs
    static constexpr float TURN_FACTOR = 0.2f;           // share of the turn towards the goal, per frame
    static constexpr float PILE_HEIGHT_STEP = 0.7f;      // pile height addition per item of height
    static constexpr float SLICES_PER_PURCHASE = 50.0f;  // a purchase fills in about this many frames
    static constexpr float CAMERA_PUSH_DISTANCE = 20.0f; // metres of negative x over which the camera backs off
    static constexpr float CAMERA_PUSH_DEPTH = 8.0f;     // metres the camera backs off at most
    static constexpr int FLIGHT_AREA_MASK = 16;          // the navigation area the jetpack flies over
    static constexpr float FLIGHT_DISTANCE = 1.25f;      // metres from that area at which the player flies
    static constexpr float JETPACK_SCALE_TIME = 0.3f;    // seconds the jetpack grows or shrinks
    static constexpr float STEP_DUST_BACK = 0.4f;        // metres behind the foot where the dust rises
    static constexpr float MOUNT_FADE_TIME = 0.3f;       // seconds from the run's layer to the board's
    static constexpr float DISMOUNT_FADE_TIME = 0.1f;    // seconds back to the run's layer
    static constexpr int MOVEMENT_LAYER = 1;             // animator layers of the player models
    static constexpr int HOVERBOARD_LAYER = 2;
    static constexpr int FISHING_LAYER = 3;
    static constexpr const char* STEP_POOL_NAME = "Step";
    static constexpr float FISHING_FADE_IN_TIME = 0.2f;   // seconds into the fishing pose
    static constexpr float FISHING_FADE_OUT_TIME = 0.05f; // seconds back out of it
    static constexpr float FISHING_PILE_SCALE_TIME = 0.4f;  // seconds the pile shrinks or grows
    static constexpr Engine::Vector3 MODEL_OFFSET{0.0f, 0.1f, 0.0f};  // a model stands this high under the player

    const char* TypeName() const override { return "PlayerBehavior"; }
    static void Reflect(Engine::TypeBuilder<PlayerBehavior>& t);

    Kind CarrierKind() const override { return Kind::Player; }
    EntityStorageBehavior* CarriedStorage() const override { return storage.get(); }
    Engine::GameObject& CarrierObject() const override { return gameObject(); }

    Engine::Handle<Engine::NavMeshAgent> agent;  // enabled once the level's navigation mesh exists
    Engine::Handle<SimpleEntityStorageBehavior> storage;  // the carried stack
    std::shared_ptr<ResourcePileData> normalPileData;    // the stack's layout; its height follows the capacity upgrade
    Engine::Handle<Engine::Animator> playerAnimator;
    Engine::Handle<CurrencyParticleSystem> currencyParticleSystem;  // throws a bill into each zone being paid
    bool isTutorialMode = false;  // only runs: no spending, camera push or developer keys; agent switching ignored
    bool developerConsoleEnabled = false;  // the developer console's setting: its keys work when set or in a developer's run
    Engine::Handle<PlayerGraphics> playerGraphics;     // the worn model; a scene may start with one of its own
    Engine::Handle<Engine::Transform> jetpackTransform;  // the jetpack, moved onto each model
    Engine::Handle<Engine::Transform> jetpackGraphics;   // its visible part, scaled 0 to 1
    Engine::Handle<WaterStreamBehavior> stream1;
    Engine::Handle<WaterStreamBehavior> stream2;
    std::shared_ptr<HoverboardSettings> hoverboardSettings;  // the board and its speed factor

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Once, from the composition root after the upgrades and the store: binds the two player
    // upgrades, the joystick, the selected skin and the camera.
    void Initialise();

    static PlayerBehavior* Instance() { return instance.get(); }
    // The player's world position (the origin while there is no player).
    static Engine::Vector3 Position();
    static void SetPosition(const Engine::Vector3& position);
    static Engine::Quaternion Rotation();
    static void SetRotation(const Engine::Quaternion& rotation);
    // The player's scene object (null while there is no player).
    static Engine::Transform* Transform();
    // The single player's carried stack (null while there is no player or it has none).
    static SimpleEntityStorageBehavior* Storage();
    static bool IsFull();
    // Skin boosts: the run speed factor, and the extra pile height (1, 3 or 5; anything else is 0).
    static void SetSpeedBoost(float boostValue);
    static void SetStackBoost(float boostValue);
    // Puts a new board under the player (none when one is ridden already).
    static void ActivateHoverboard();
    // The ride is over: the player dismounts.
    static void DisableHoverboard();
    // The developer console: whether a board is ridden; mounting or dismounting to match.
    static bool DevHoverboard();
    static void SetDevHoverboard(bool value);

    // While set no purchase point receives money (a camera focus, a level-up).
    static inline bool IsPurchasePaused = false;

    bool IsRunning() const { return isRunning; }
    bool IsInputActive() const { return isInputActive; }
    void SetIsInputActive(bool value) { isInputActive = value; }
    bool IsCarrying() const { return isCarrying; }
    float Speed() const { return speed; }  // metres per second
    float MaxSpeed() const { return maxSpeed; }
    float DefaultSpeed() const { return defaultSpeed; }
    float Acceleration() const { return acceleration; }  // metres per second squared
    float SpeedBoostValue() const { return speedBoostValue; }
    float CapacityBoostValue() const { return capacityBoostValue; }
    StoreProduct* CurrentSkinProduct() const { return currentSkinProduct; }
    PlayerGraphics* Graphics() const { return playerGraphics.get(); }
    const Engine::TemplateRef& PlayerPrefabGraphics() const { return playerPrefabGraphics; }
    bool IsFlying() const { return isFlying; }
    bool IsHoverboardActive() const { return hoverboard.get() != nullptr; }
    HoverboardBehavior* Hoverboard() const { return hoverboard.get(); }

    // Wears another model (nothing when it is the worn one). The pile and the jetpack move
    // onto the new model and the pose of a ride or a carry is restored.
    void SetGraphics(const Engine::TemplateRef& model);
    // A foot touched the ground (the model's animation event).
    void OnStep(bool rightFoot);
    // Dismounts: the board plays its leaving and the player counts as on foot at once.
    void HideHoverboard();
    // Near the end of the dismount (the model's animation event).
    void OnHoverboardAlmostHidden();
    // Raised when the dismount has almost finished.
    Engine::Event<> onHoverboardHidden;

    // The fishing mode: the rod in hand and the fishing pose (null without a rod in the template).
    Fishing::FishingRodBehavior* StartFishing(const Engine::TemplateRef& rodTemplate);
    void ThrowFishingRod();
    void CatchFish();
    // Puts the rod away; once it is hidden the joystick is the player's again and, when asked,
    // a new board is mounted after the pose has faded back.
    void StopFishing(bool shouldRestoreHoverboard);
    Fishing::FishingRodBehavior* FishingRod() const { return fishingRod.get(); }
    // The points the player stands in, in order of entry.
    std::vector<BuyingPoint*> BuyingPoints() const;

    // A point the player entered; one already listed is not listed twice.
    void EnterBuyingPoint(BuyingPoint* point);
    // The point leaves the list and stops showing that it is being paid into.
    void ExitBuyingPoint(BuyingPoint* point);
    void DisableAgent();
    void EnableAgent();
    // Every carried item of prevResource becomes one of newResource.
    void SwapResources(ResourceType newResource, ResourceType prevResource);

    // Developer operations (the cheat console).
    void AddItem(ResourceType type, int amount);
    void ResetItems();
    void SetSize(float size);
    void SetMoveSpeed(float moveSpeed);
    void SetPileData(std::shared_ptr<ResourcePileData> data);

private:
    void Run();
    void Spend();
    void PushCamera();
    void DeveloperKeys();
    void ApplySpeed();
    void ApplyCapacity();
    void Unsubscribe();
    void ApplyAgentSpeed();
    void ApplySkin(StoreProduct* product);
    void TakeFeet();
    void OnRodHidden();
    void ScalePile(float scale, Ease::Type ease);
    void CheckFlight();
    void SetFlying(bool flying);
    void MountHoverboard();
    void FadeLayers(std::shared_ptr<TweenCase>& fadeCase, int fromLayer, int toLayer, float duration,
                    std::function<void()> onComplete = {});
    void SetLayerWeight(int layer, float weight);
    Engine::Animator* ModelAnimator() const { return playerAnimator.get(); }

    static inline Engine::Handle<PlayerBehavior> instance;

    Engine::Handle<Joystick> joystick;
    MovementSpeedUpgrade* movementSpeedUpgrade = nullptr;  // owned by the upgrades registry
    PlayerCapacityUpgrade* capacityUpgrade = nullptr;      // owned by the upgrades registry
    Engine::Connection speedConnection{};
    Engine::Connection capacityConnection{};
    Engine::Connection skinConnection{};
    bool subscribed = false;
    StoreProduct* currentSkinProduct = nullptr;  // owned by the store's database
    bool hasMainCamera = false;
    Ease::Type cameraOffsetEaseFunction = Ease::Type::CubicInOut;

    std::vector<Engine::Handle<BuyingPoint>> buyingPoints;
    bool isRunning = false;
    bool isInputActive = true;
    bool isCarrying = false;
    float speed = 0.0f;
    float maxSpeed = 0.0f;
    float defaultSpeed = 0.0f;
    float acceleration = 0.0f;
    float speedBoostValue = 1.0f;
    float capacityBoostValue = 0.0f;  // 0, 1, 3 or 5 items of extra pile height

    Engine::TemplateRef playerPrefabGraphics;  // the template of the worn model; none for a scene's own
    Engine::Handle<Engine::Transform> leftFootTransform;
    Engine::Handle<Engine::Transform> rightFootTransform;
    std::shared_ptr<Pool> stepPool;
    std::shared_ptr<TweenCase> jetpackCase;
    std::shared_ptr<TweenCase> hoverboardFadeCase;
    Engine::Handle<HoverboardBehavior> hoverboard;
    bool isFlying = false;
    Engine::Handle<Fishing::FishingRodBehavior> fishingRod;
    Engine::Connection rodHiddenConnection{};
    std::shared_ptr<TweenCase> fishingFadeCase;
    bool shouldRestoreHoverboard = false;
};

}  // namespace Orvane::Kelporia
