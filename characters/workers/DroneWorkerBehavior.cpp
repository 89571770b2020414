/*
 * Adds the flying animation to the common worker spawn and otherwise leaves the base behaviour as
 * it is.
 */
#include "characters/workers/DroneWorkerBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void DroneWorkerBehavior::Spawn(const Engine::Vector3& position, bool enableNavMesh) {
    // The base spawn runs first, so the trigger is set on a worker already spawned.
    WorkerBehavior::Spawn(position, enableNavMesh);
    if (Engine::Animator* anim = animator.get()) anim->SetTrigger("Fly");
}

void DroneWorkerBehavior::Reflect(Engine::TypeBuilder<DroneWorkerBehavior>& t) { t.Base<WorkerBehavior>(); }

}  // namespace Orvane::Kelporia
