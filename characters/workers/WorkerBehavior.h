#pragma once
#include <memory>
#include <string>

#include "characters/workers/WorkerState.h"
#include "characters/workers/WorkerType.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "port/level/INavMeshAgent.h"
#include "resources/carried/EntityStorageBehavior.h"
#include "resources/carried/IStorageCarrier.h"
#include "resources/items/ResourceType.h"

namespace Engine {
class Animator;
class BehaviorTree;
class NavMeshAgent;
class ParticleSystem;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane::Kelporia {

class EntityStorageExtractorBehavior;
class GameplayLayerBehavior;
class ResourcePileData;

// A crew member of a pier, market place or food place: it walks with its navigation agent,
// carries items in its own stack and is driven by its behaviour tree. Transfer zones find its
// stack through it when an object on the worker layer enters them. Workers come from pools and
// go back by Disable.
class WorkerBehavior : public Engine::Behaviour,
                       public INavMeshAgent,
                       public Engine::IAnimationEventReceiver,
                       public IStorageCarrier {
public:
    const char* TypeName() const override { return "WorkerBehavior"; }

    Kind CarrierKind() const override { return Kind::Worker; }
    EntityStorageBehavior* CarriedStorage() const override { return storage.get(); }
    Engine::GameObject& CarrierObject() const override { return gameObject(); }

    Engine::Handle<Engine::NavMeshAgent> agent;
    Engine::Handle<Engine::Animator> animator;  // its object is the visible model
    Engine::Handle<EntityStorageBehavior> storage;  // the carried stack
    float storageUnlockDistance = 5.0f;  // metres of path left below which the stack may be emptied
    std::shared_ptr<ResourcePileData> normalStorageData;
    std::shared_ptr<ResourcePileData> coffeeStorageData;
    Engine::Handle<Engine::GameObject> speedParticle;  // shown during the coffee effect
    float coffeeSpeedMult = 1.0f;  // speed factor of the coffee effect, > 0
    Engine::Handle<Engine::ParticleSystem> upgradeParticleSystem;
    WorkerType type = WorkerType::Idle;  // the template's kind, read by the crew's promotion rule

    // Raised when an idle clip ends (an animation event).
    Engine::Event<> OnIdleEnded;

    // Binds the worker to its layer and takes the level's workers speed boost; a coffee effect
    // left over from an earlier use is ended.
    virtual void Init(GameplayLayerBehavior* layer, ResourceType requiredProduct);
    // A working worker at the position; walks once activated (at once when asked).
    virtual void Spawn(const Engine::Vector3& position, bool enableNavMesh);
    // A seated candidate at the point; its agent stays off.
    virtual void IdleSpawn(Engine::Transform& spawnPoint);
    virtual void SetState(WorkerState state);
    virtual void StartCoffeeEffect();
    virtual void CompleteCoffeeEffect();
    void ApplySpeedBoost(float boost);

    // Agent on and walking, tree started.
    void OnNavMeshUpdated() override;
    // OnNavMeshUpdated now when the level's mesh is built, else once it is.
    void Activate();
    void StartNavMeshAgent() { Activate(); }
    // Holds the agent where it stands.
    void StopNavMeshAgent();
    // Empties the stack, leaves the layer's source and waiting point, stops the tree and the
    // agent and goes back to its pool.
    void Disable();

    // Stores `count` pooled items of InResource at once, no more than there is room for.
    void FillStorage(int count);
    // The same number of items again, of InResource.
    void RefillStorageWithNewResource();
    void PlayUpgradeParticle();
    void OnIdleEventEnded() { OnIdleEnded.Invoke(); }
    // The model's clip events when the animator sits on the worker's own object.
    void OnAnimationEvent(const std::string& name) override;

    // The layer's best target for this worker; null without a layer.
    EntityStorageExtractorBehavior* TargetExtractor();

    EntityStorageBehavior* Storage() const { return storage.get(); }
    Engine::NavMeshAgent* Agent() const { return agent.get(); }
    Engine::Animator* Animator() const { return animator.get(); }
    Engine::BehaviorTree* Tree() const { return tree_.get(); }
    GameplayLayerBehavior* GameplayLayer() const { return gameplayLayer_.get(); }
    WorkerType Type() const { return type; }
    WorkerState State() const { return state_; }
    WorkerLoop CurrentLoop() const { return currentLoop_; }
    void SetCurrentLoop(WorkerLoop loop) { currentLoop_ = loop; }
    ResourceType InResource() const { return inResource_; }
    void SetInResource(ResourceType type) { inResource_ = type; }
    float StorageUnlockDistance() const { return storageUnlockDistance; }
    int PileCount() const;
    bool IsCoffeeEffectActive() const { return isCoffeeEffectActive_; }
    float CoffeeMovementMultiplier() const { return coffeeMovementMultiplier_; }
    float DefaultSpeed() const { return defaultSpeed_; }
    float SpeedBoost() const { return speedBoost_; }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<WorkerBehavior>& t);

protected:
    void SetStateValue(WorkerState state) { state_ = state; }
    void SetAgentEnabled(bool enabled);
    // "Movement Multiplier": the share of its full speed the agent walks at.
    void UpdateMovementMultiplier();
    float CurrentSpeed() const;

private:
    Engine::Routine BindPileMotion();

    Engine::Handle<Engine::BehaviorTree> tree_;
    Engine::Handle<GameplayLayerBehavior> gameplayLayer_;
    WorkerState state_ = WorkerState::Idle;
    WorkerLoop currentLoop_ = WorkerLoop::First;
    ResourceType inResource_ = ResourceType::None;
    bool isCoffeeEffectActive_ = false;
    float coffeeMovementMultiplier_ = 1.0f;  // 1, or 2 while the coffee effect is on
    float defaultSpeed_ = 0.0f;              // the agent's speed as found on creation, m/s
    float speedBoost_ = 1.0f;                // skin workers-speed factor
};

}  // namespace Orvane::Kelporia
