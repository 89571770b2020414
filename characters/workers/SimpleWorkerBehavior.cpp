/*
 * Adds the animation of a walking model to the common worker: a "Moving" trigger on spawning and
 * on a state change, and a holding pose that follows the stack. Spawn and SetState run the base
 * version first.
 */
#include "characters/workers/SimpleWorkerBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void SimpleWorkerBehavior::Spawn(const Engine::Vector3& position, bool enableNavMesh) {
    WorkerBehavior::Spawn(position, enableNavMesh);
    if (Engine::Animator* anim = animator.get()) anim->SetTrigger("Moving");
}

void SimpleWorkerBehavior::SetState(WorkerState state) {
    WorkerBehavior::SetState(state);
    if (Engine::Animator* anim = animator.get()) anim->SetTrigger("Moving");
    // The agent is turned on whatever state is passed, Idle included.
    SetAgentEnabled(true);
}

void SimpleWorkerBehavior::Wave(int id) {
    if (Engine::Animator* anim = animator.get()) anim->SetTrigger(id != 0 ? "Waving 2" : "Waving 1");
}

void SimpleWorkerBehavior::Update() {
    if (State() != WorkerState::Working) return;
    UpdateMovementMultiplier();
    Engine::Animator* anim = animator.get();
    if (!anim) return;
    const bool carrying = PileCount() > 0;
    // isHolding remembers the last value sent, so the animator is told only when carrying starts
    // or stops: going from 0 to 1 item sends true, going on to 3 sends nothing.
    if (!isHolding && carrying) {
        isHolding = true;
        anim->SetBool("Is Holding", true);
    } else if (isHolding && !carrying) {
        isHolding = false;
        anim->SetBool("Is Holding", false);
    }
}

void SimpleWorkerBehavior::Reflect(Engine::TypeBuilder<SimpleWorkerBehavior>& t) { t.Base<WorkerBehavior>(); }

}  // namespace Orvane::Kelporia
