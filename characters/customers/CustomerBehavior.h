#pragma once
#include <memory>
#include <vector>

#include "characters/customers/BehaviorType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "framework/tween/TweenCase.h"
#include "port/level/INavMeshAgent.h"
#include "resources/carried/IStorageCarrier.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/storage/ResourcePileData.h"

namespace Engine {
class NavMeshAgent;
class NavMeshObstacle;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane::Kelporia {

class CarUIIndicator;

// A pooled market or food-place customer: walks on the level's navigation mesh with a carried
// stack, appears and shrinks away, and goes back to its pool by being deactivated. The market
// and food-place customers add their own flows on top.
class CustomerBehavior : public Engine::Behaviour, public INavMeshAgent, public IStorageCarrier {
public:
    const char* TypeName() const override { return "CustomerBehavior"; }

    Kind CarrierKind() const override { return Kind::Customer; }
    EntityStorageBehavior* CarriedStorage() const override { return storage.get(); }
    Engine::GameObject& CarrierObject() const override { return gameObject(); }

    static constexpr int MOVEMENT_HASH = Engine::Animator::StringToHash("Movement Multiplier");
    static constexpr int IS_CARRYING_HASH = Engine::Animator::StringToHash("Is Holding");
    static constexpr int SIT_HASH = Engine::Animator::StringToHash("Sit");
    static constexpr int EAT_HASH = Engine::Animator::StringToHash("Eat");
    static constexpr float SPAWN_SCALE_TIME = 0.2f;  // seconds of the scale-in at a spawn
    static constexpr float SHOW_TIME = 0.3f;         // seconds of the scale-in of Show
    static constexpr float EXIT_SHRINK_TIME = 0.3f;  // seconds of the shrink at the exit
    static constexpr float EXIT_DISTANCE = 2.0f;     // metres of path left when the shrink starts
    static constexpr const char* HATS_POOL = "Hats";

    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::Transform> graphicsTransform;  // the visible model, scaled in and out
    Engine::Handle<Engine::NavMeshAgent> agent;
    Engine::Handle<SimpleEntityStorageBehavior> storage;  // the carried stack
    Engine::Handle<CarUIIndicator> indicator;             // the carried count
    Engine::Handle<Engine::ParticleSystem> heartsParticle;
    Engine::Handle<Engine::ParticleSystem> heartsTrail;
    std::shared_ptr<ResourcePileData> defaultData;  // layout of loose goods
    std::shared_ptr<ResourcePileData> boxData;      // layout of a packed box
    bool hats = false;
    Engine::Handle<Engine::Transform> headTop;  // where the hat sits
    Engine::Handle<Engine::Collider> trigger;   // what transfer zones notice
    Engine::Handle<Engine::NavMeshObstacle> navmeshObstacle;
    float dishConsumptionTime = 0;  // seconds

    bool rotated = false;
    bool isCarrying = false;  // mirrors whether the carried stack holds anything
    std::vector<std::shared_ptr<TweenCase>> tweenCases;  // killed on reset
    BehaviorType currentBehavior = BehaviorType::Market;

    SimpleEntityStorageBehavior* Storage() const { return storage.get(); }

    // Places and restarts a customer taken from its pool; `scale` grows the model from nothing.
    void Spawn(const Engine::Vector3& spawnPoint, bool scale);
    // Wakes the agent where the customer stands. A customer back in its pool stays asleep.
    void OnNavMeshUpdated() override;
    // Empties the carried stack and gives the customer back to its pool.
    virtual void ResetCustomer();
    virtual void OnMarketUpdated() {}
    virtual void UpdateCustomerIcons() {}
    // The model and the badge away at once.
    void Hide();
    // The model grows in and the badge with it.
    void Show();
    // The badge shows the carried count.
    void RefreshIndicator(int amount);
    void SwapResources(ResourceType newResource, ResourceType prevResource);
    // Once sent to its exit: waits until it is near, then shrinks away and resets.
    Engine::Routine WaitingForExit();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The badge faces the way the camera looks.
    void LateUpdate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CustomerBehavior>& t);

protected:
    void KeepTween(std::shared_ptr<TweenCase> tween);
    void SetTriggerEnabled(bool value);

private:
    Engine::Routine PutOnHat();

    Engine::Connection countConnection_{};
};

}  // namespace Orvane::Kelporia
