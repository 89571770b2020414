/*
 * Sends an empty-handed worker to a random point of the turning zone and reports when it is there.
 * Place decides at the start, and again on each change of the source pile, and leaves its answer
 * in flags that OnUpdate turns into a status.
 */
#include "characters/workers/GoTurningPointAction.h"

#include "characters/workers/WorkerBehavior.h"
#include "port/level/GameplayLayerBehavior.h"

namespace Orvane::Kelporia {

void GoTurningPointAction::OnStart() {
    WorkerAction::OnStart();
    // A run decides afresh: a flag left from an earlier run must not end this one.
    isInside = false;
    hasFish = false;
    walking_ = false;
    if (GameplayLayerBehavior* layer = Layer()) {
        subscribedLayer_ = layer;
        extractorChanged_ = layer->OnPileExtractorChanged.Add(&worker->gameObject(), [this](ResourcePileExtractorBehavior*) { Place(); });
    }
    Place();
}

// The zone test comes first, so a worker that starts its run inside the zone is not checked for a
// load.
void GoTurningPointAction::Place() {
    GameplayLayerBehavior* layer = Layer();
    if (!layer) return;
    if (layer->IsInsideTurningZone(WorkerPosition())) {
        isInside = true;
    } else if (worker->PileCount() == 0) {
        WalkTo(layer->GetRandomTurningPoint());
        walking_ = true;
        isInside = false;
        hasFish = false;
    } else {
        hasFish = true;
    }
}

Engine::TaskStatus GoTurningPointAction::OnUpdate() {
    GameplayLayerBehavior* layer = Layer();
    if (!layer || hasFish) return Engine::TaskStatus::Failure;
    if (isInside || layer->IsInsideTurningZone(WorkerPosition())) return Engine::TaskStatus::Success;
    // Needs walking_: without a walk begun in this run, the distance left could belong to an
    // earlier destination.
    if (walking_ && RemainingDistance() <= ARRIVED_DISTANCE) return Engine::TaskStatus::Success;
    return Engine::TaskStatus::Running;
}

void GoTurningPointAction::OnEnd() {
    // Uses the layer remembered at the start, because the worker may be bound to another one by
    // now.
    if (subscribedLayer_ && subscribedLayer_->IsAlive()) subscribedLayer_->OnPileExtractorChanged.Remove(extractorChanged_);
    subscribedLayer_ = nullptr;
    extractorChanged_ = {};
}

}  // namespace Orvane::Kelporia
