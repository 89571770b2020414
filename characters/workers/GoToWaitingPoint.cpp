/*
 * Parks a worker at a waiting point until the layer has an extractor available for it. OnStart
 * takes the point, OnUpdate polls the layer, and Release hands the point back on success or when
 * the task ends.
 */
#include "characters/workers/GoToWaitingPoint.h"

#include "characters/workers/WorkerBehavior.h"
#include "port/level/GameplayLayerBehavior.h"

namespace Orvane::Kelporia {

void GoToWaitingPoint::OnStart() {
    WorkerAction::OnStart();
    GameplayLayerBehavior* layer = Layer();
    if (!layer) {
        shouldExit = true;
        return;
    }
    shouldExit = layer->HasAvailableExtractor(worker);
    if (shouldExit) return;
    waitingPoint = layer->AssignWorkerWaitingPoint(worker);
    if (Engine::Transform* point = waitingPoint.get()) {
        // Set only once a point is assigned, so Release returns nothing that was not taken. It
        // also keeps the layer that gave the point, whatever Layer() returns later.
        holdingLayer_ = layer;
        WalkTo(point->position());
    } else {
        shouldExit = true;
    }
}

Engine::TaskStatus GoToWaitingPoint::OnUpdate() {
    // Covers no layer, an extractor already available and no point assigned: the task succeeds at
    // once without waiting.
    if (shouldExit) return Engine::TaskStatus::Success;
    GameplayLayerBehavior* layer = Layer();
    if (!layer) return Engine::TaskStatus::Failure;
    if (!layer->HasAvailableExtractor(worker)) return Engine::TaskStatus::Running;
    Release();
    return Engine::TaskStatus::Success;
}

void GoToWaitingPoint::OnEnd() { Release(); }

// Can run twice, from OnUpdate and then OnEnd; the cleared layer makes the second call do nothing.
void GoToWaitingPoint::Release() {
    if (holdingLayer_ && holdingLayer_->IsAlive() && worker) holdingLayer_->ReleaseWorkerWaitingPoint(worker);
    holdingLayer_ = nullptr;
}

}  // namespace Orvane::Kelporia
