/*
 * Takes a pooled worker through its life: Awake records the base speed and switches the agent off,
 * Init binds a layer, Spawn or IdleSpawn places the worker, and Disable cleans it up for its next
 * use. Agent and behaviour tree are started together in OnNavMeshUpdated, which Activate arranges
 * through the mesh initialiser. The walking speed is recomputed from its factors on each change,
 * so boosts and coffee effects can come and go without adding up.
 */
#include "characters/workers/WorkerBehavior.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"
#include "port/level/GameplayLayerBehavior.h"
#include "port/level/LevelController.h"
#include "port/level/NavMeshInitialiser.h"
#include "resources/items/ResourceManager.h"
#include "resources/storage/ResourcePileData.h"

namespace Orvane::Kelporia {

void WorkerBehavior::Awake() {
    tree_ = GetComponent<Engine::BehaviorTree>();
    StartCoroutine(BindPileMotion());
    if (Engine::GameObject* particle = speedParticle.get()) particle->SetActive(false);
    if (Engine::NavMeshAgent* a = agent.get()) {
        // Has to be read before any boost is applied. Read later, it would contain the boost: 3
        // m/s with a boost of 1.5 would be recorded as 4.5 and then boosted to 6.75.
        defaultSpeed_ = a->speed();
        a->SetEnabled(false);
    }
}

// The stack sets up its own motion first; two frames later it follows the worker.
Engine::Routine WorkerBehavior::BindPileMotion() {
    co_await Engine::WaitForFrames(2);
    // The stack is looked up after the wait, so one that has gone in the meantime is skipped.
    if (EntityStorageBehavior* s = storage.get()) s->movingTarget = &transform();
}

void WorkerBehavior::Init(GameplayLayerBehavior* layer, ResourceType /*requiredProduct*/) {
    gameplayLayer_ = layer;
    // Besides the speed, this gives the stack its normal data back and hides the particle. The
    // speed it sets still uses the old boost; ApplySpeedBoost below sets the final one.
    if (isCoffeeEffectActive_) CompleteCoffeeEffect();
    coffeeMovementMultiplier_ = 1.0f;
    ApplySpeedBoost(LevelController::WorkersSpeedBoost());
}

void WorkerBehavior::Spawn(const Engine::Vector3& position, bool enableNavMesh) {
    transform().SetPosition(position);
    transform().SetLocalScale(Engine::Vector3{1.0f});
    // Written directly, not through the virtual SetState, whose overrides turn the agent on at
    // once; here that is left to Activate.
    state_ = WorkerState::Working;
    if (enableNavMesh) {
        Activate();
    } else if (Engine::BehaviorTree* t = tree_.get()) {
        // Stands still with its tree off until it is activated.
        t->DisableBehavior();
    }
}

void WorkerBehavior::IdleSpawn(Engine::Transform& spawnPoint) {
    // A copy that worked last time may come back with its agent on and a destination.
    if (Engine::NavMeshAgent* a = agent.get()) {
        a->ResetPath();
        a->SetEnabled(false);
    }
    transform().SetPosition(spawnPoint.position());
    transform().SetRotation(spawnPoint.rotation());
    transform().SetLocalScale(Engine::Vector3{1.0f});
    state_ = WorkerState::Idle;
}

void WorkerBehavior::SetState(WorkerState state) { state_ = state; }

void WorkerBehavior::SetAgentEnabled(bool enabled) {
    if (Engine::NavMeshAgent* a = agent.get()) a->SetEnabled(enabled);
}

// The agent comes on before the tree, because WalkTo drops its request while the agent is off and
// a task's first walk would be lost.
void WorkerBehavior::OnNavMeshUpdated() {
    if (Engine::NavMeshAgent* a = agent.get()) {
        a->SetEnabled(true);
        a->SetIsStopped(false);
    }
    if (Engine::BehaviorTree* t = tree_.get()) t->EnableBehavior();
}

void WorkerBehavior::Activate() { NavMeshInitialiser::InvokeOrSubscribe(this); }

void WorkerBehavior::StopNavMeshAgent() {
    Engine::NavMeshAgent* a = agent.get();
    if (a && a->enabled()) a->SetIsStopped(true);
}

// The tree is stopped before the agent, so no task can hand out a new destination once the path is
// reset. The layer gets its source place and waiting point back first, and the object is switched
// off last.
void WorkerBehavior::Disable() {
    if (EntityStorageBehavior* s = storage.get()) s->Clear();
    if (GameplayLayerBehavior* layer = gameplayLayer_.get()) {
        layer->RemoveWorkerFromPileExtractor(this);
        layer->ReleaseWorkerWaitingPoint(this);
    }
    if (Engine::BehaviorTree* t = tree_.get()) t->DisableBehavior();
    Engine::NavMeshAgent* a = agent.get();
    if (a && a->enabled()) {
        // Forgets its destination, so it does not resume it when it is taken again.
        a->ResetPath();
        a->SetIsStopped(true);
        a->SetEnabled(false);
    }
    gameObject().SetActive(false);
}

float WorkerBehavior::CurrentSpeed() const {
    // For example, a default of 3 m/s, a boost of 1.2 and an active coffee factor of 1.5 give 5.4
    // m/s.
    return defaultSpeed_ * speedBoost_ * (isCoffeeEffectActive_ ? coffeeSpeedMult : 1.0f);
}

// Replaces the earlier boost instead of multiplying it, so repeating a call changes nothing. An
// active coffee effect stays in the result.
void WorkerBehavior::ApplySpeedBoost(float boost) {
    speedBoost_ = boost;
    if (Engine::NavMeshAgent* a = agent.get()) a->SetSpeed(CurrentSpeed());
}

void WorkerBehavior::StartCoffeeEffect() {
    if (isCoffeeEffectActive_) return;
    // Set before SetSpeed, because CurrentSpeed reads this flag to decide whether the coffee
    // factor counts. A second start during the effect has already returned above.
    isCoffeeEffectActive_ = true;
    if (Engine::GameObject* particle = speedParticle.get()) particle->SetActive(true);
    if (Engine::NavMeshAgent* a = agent.get()) a->SetSpeed(CurrentSpeed());
    coffeeMovementMultiplier_ = 2.0f;
    if (EntityStorageBehavior* s = storage.get(); s && coffeeStorageData) s->ChangeData(coffeeStorageData);
}

void WorkerBehavior::CompleteCoffeeEffect() {
    if (!isCoffeeEffectActive_) return;
    // Cleared first for the same reason: the SetSpeed below must no longer include the coffee
    // factor.
    isCoffeeEffectActive_ = false;
    if (Engine::GameObject* particle = speedParticle.get()) particle->SetActive(false);
    if (Engine::NavMeshAgent* a = agent.get()) a->SetSpeed(CurrentSpeed());
    coffeeMovementMultiplier_ = 1.0f;
    if (EntityStorageBehavior* s = storage.get(); s && normalStorageData) s->ChangeData(normalStorageData);
}

void WorkerBehavior::UpdateMovementMultiplier() {
    Engine::Animator* anim = animator.get();
    Engine::NavMeshAgent* a = agent.get();
    if (!anim || !a) return;
    // A stopped or unset speed would divide by zero: the worker then stands.
    const float speed = a->speed();
    // Moving at 1.5 m/s with an agent speed of 3 gives 0.5. The agent speed already includes boost
    // and coffee, so a boosted worker at full pace still gives 1.
    const float multiplier = speed > 0.0f && a->enabled() ? glm::length(a->velocity()) / speed : 0.0f;
    anim->SetFloat("Movement Multiplier", multiplier);
}

int WorkerBehavior::PileCount() const {
    const EntityStorageBehavior* s = storage.get();
    return s ? s->Count() : 0;
}

void WorkerBehavior::FillStorage(int count) {
    EntityStorageBehavior* s = storage.get();
    if (!s) return;
    // A stack with room for 5 that holds 3 cuts a request for 4 down to 2. A full stack, or a
    // count of zero or less, stores nothing.
    count = std::min(count, s->Capacity() - s->Count());
    if (count <= 0) return;
    s->StoreInstant(ResourceManager::GetResources(inResource_, count));
}

void WorkerBehavior::RefillStorageWithNewResource() {
    EntityStorageBehavior* s = storage.get();
    if (!s) return;
    // Taken before Clear, which would leave nothing to count. The new items are of the type set by
    // SetInResource at this moment, so the type has to be changed before the refill.
    const int count = s->Count();
    if (count <= 0) return;
    s->Clear();
    FillStorage(count);
}

void WorkerBehavior::OnAnimationEvent(const std::string& name) {
    // The same event can also arrive through WorkerAnimHandler; both ways end in OnIdleEnded, from
    // which IdleAction times its next clip.
    if (name == "OnIdleEventEnded") OnIdleEventEnded();
}

void WorkerBehavior::PlayUpgradeParticle() {
    if (Engine::ParticleSystem* p = upgradeParticleSystem.get()) p->Play();
}

EntityStorageExtractorBehavior* WorkerBehavior::TargetExtractor() {
    GameplayLayerBehavior* layer = gameplayLayer_.get();
    // Nothing is cached: the layer is asked on each call, so two calls may give different targets.
    return layer ? layer->GetBestTargetExtractor(this) : nullptr;
}

void WorkerBehavior::Reflect(Engine::TypeBuilder<WorkerBehavior>& t) {
    // Subclasses take these fields over through Base. The tree and the layer are not among them,
    // because Awake and Init set them at run time.
    t.Field("agent", &WorkerBehavior::agent)
        .Field("animator", &WorkerBehavior::animator)
        .Field("storage", &WorkerBehavior::storage)
        .Field("storageUnlockDistance", &WorkerBehavior::storageUnlockDistance)
        .Field("normalStorageData", &WorkerBehavior::normalStorageData)
        .Field("coffeeStorageData", &WorkerBehavior::coffeeStorageData)
        .Field("speedParticle", &WorkerBehavior::speedParticle)
        .Field("coffeeSpeedMult", &WorkerBehavior::coffeeSpeedMult)
        .Field("upgradeParticleSystem", &WorkerBehavior::upgradeParticleSystem)
        .Field("type", &WorkerBehavior::type);
}

}  // namespace Orvane::Kelporia
