#pragma once
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Ease.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/storage/ResourcePileData.h"

namespace Orvane {
class Joystick;
}

namespace Orvane::Kelporia {

class BuyingPoint;
class CurrencyParticleSystem;
class MovementSpeedUpgrade;
class PlayerCapacityUpgrade;
class StoreProduct;
struct VirtualCameraCase;

// The single player character: runs under the floating joystick, carries one pile on its back,
// pays money into the purchase points it stands in and pushes the main camera back in the
// negative-x part of the level. Other systems reach it only through its static accessors.
class PlayerBehavior final : public Engine::Behaviour {
public:
    static constexpr float RUN_INPUT_THRESHOLD = 0.1f;   // squared stick length above which the player runs
    static constexpr float TURN_FACTOR = 0.2f;           // share of the turn towards the goal, per frame
    static constexpr float PILE_HEIGHT_STEP = 0.7f;      // pile height addition per item of height
    static constexpr float SLICES_PER_PURCHASE = 50.0f;  // a purchase fills in about this many frames
    static constexpr float CAMERA_PUSH_DISTANCE = 20.0f; // metres of negative x over which the camera backs off
    static constexpr float CAMERA_PUSH_DEPTH = 8.0f;     // metres the camera backs off at most

    const char* TypeName() const override { return "PlayerBehavior"; }
    static void Reflect(Engine::TypeBuilder<PlayerBehavior>& t);

    Engine::Handle<Engine::NavMeshAgent> agent;  // enabled once the level's navigation mesh exists
    Engine::Handle<SimpleEntityStorageBehavior> storage;  // the carried stack
    std::shared_ptr<ResourcePileData> normalPileData;    // the stack's layout; its height follows the capacity upgrade
    Engine::Handle<Engine::Animator> playerAnimator;
    Engine::Handle<CurrencyParticleSystem> currencyParticleSystem;  // throws a bill into each zone being paid
    bool isTutorialMode = false;  // only runs: no spending, camera push or developer keys; agent switching ignored
    bool developerConsoleEnabled = false;  // the developer console's setting: its keys work only when set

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
};

}  // namespace Orvane::Kelporia
