/*
 * Fits the common worker to a vehicle that has a separate driver object and a driving clip named
 * by a field. The base handles placing, state and navigation, and the overrides add the driver and
 * the trigger. There is no holding pose, so Update feeds only the movement multiplier, and only
 * while the worker is working.
 */
#include "characters/workers/TrolleyWorkerBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void TrolleyWorkerBehavior::IdleSpawn(Engine::Transform& spawnPoint) {
    WorkerBehavior::IdleSpawn(spawnPoint);
    if (Engine::GameObject* driver = workerObject.get()) driver->SetActive(false);
}

void TrolleyWorkerBehavior::Spawn(const Engine::Vector3& position, bool enableNavMesh) {
    // The vehicle is placed before anything else looks at it.
    transform().SetPosition(position);
    WorkerBehavior::Spawn(position, enableNavMesh);
    Engine::Animator* anim = animator.get();
    // A vehicle without a trigger name skips the clip and is otherwise spawned the same way.
    if (anim && !animTrigger.empty()) anim->SetTrigger(animTrigger);
}

void TrolleyWorkerBehavior::SetState(WorkerState state) {
    WorkerBehavior::SetState(state);
    Engine::Animator* anim = animator.get();
    if (anim && !animTrigger.empty()) anim->SetTrigger(animTrigger);
    // Runs for any state, so calling this on a seated candidate turns its agent on as well.
    SetAgentEnabled(true);
}

void TrolleyWorkerBehavior::Update() {
    if (State() == WorkerState::Working) UpdateMovementMultiplier();
}

void TrolleyWorkerBehavior::Reflect(Engine::TypeBuilder<TrolleyWorkerBehavior>& t) {
    t.Base<WorkerBehavior>().Field("workerObject", &TrolleyWorkerBehavior::workerObject).Field("animTrigger", &TrolleyWorkerBehavior::animTrigger);
}

}  // namespace Orvane::Kelporia
