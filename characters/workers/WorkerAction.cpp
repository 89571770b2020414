/*
 * Gives the worker tasks access to their worker, its layer and its agent that tolerates any of
 * them being absent. The helpers rely on the pointer copied in OnStart, so a task that overrides
 * OnStart must call this one first.
 */
#include "characters/workers/WorkerAction.h"

#include <limits>

#include "characters/workers/SharedWorkerBehavior.h"
#include "engine/behaviour/TaskVariables.h"
#include "engine/navigation/NavMeshAgent.h"
#include "port/level/GameplayLayerBehavior.h"

namespace Orvane::Kelporia {

void WorkerAction::BindVariables(Engine::TaskVariables& variables) { variables.Bind("workerBehavior", workerBehavior); }

void WorkerAction::OnStart() { worker = workerBehavior ? workerBehavior->Value() : nullptr; }

bool WorkerAction::HasWorker() const { return worker && worker->IsAlive(); }

GameplayLayerBehavior* WorkerAction::Layer() const { return HasWorker() ? worker->GameplayLayer() : nullptr; }

void WorkerAction::WalkTo(const Engine::Vector3& point) const {
    Engine::NavMeshAgent* agent = HasWorker() ? worker->Agent() : nullptr;
    // The request is dropped, not kept for later, so a caller that still wants the walk has to ask
    // again.
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return;
    agent->Resume();
    agent->SetDestination(point);
}

float WorkerAction::RemainingDistance() const {
    Engine::NavMeshAgent* agent = HasWorker() ? worker->Agent() : nullptr;
    // Infinity keeps an arrival test such as "at most 0.1 m left" false while there is no path to
    // measure.
    if (!agent || !agent->isActiveAndEnabled()) return std::numeric_limits<float>::infinity();
    return agent->remainingDistance();
}

// Without a worker this is the origin, which is also a valid place, so callers check HasWorker or
// Layer first.
Engine::Vector3 WorkerAction::WorkerPosition() const { return HasWorker() ? worker->transform().position() : Engine::Vector3{0.0f}; }

}  // namespace Orvane::Kelporia
