/*
 * Matches clip events by exact name; any other name, or a worker that is gone, lets the event end
 * here without effect.
 */
#include "characters/workers/WorkerAnimHandler.h"

#include "characters/workers/WorkerBehavior.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void WorkerAnimHandler::OnIdleEventEnded() {
    if (WorkerBehavior* w = worker.get()) w->OnIdleEventEnded();
}

void WorkerAnimHandler::OnAnimationEvent(const std::string& name) {
    if (name == "OnIdleEventEnded") OnIdleEventEnded();
}

void WorkerAnimHandler::Reflect(Engine::TypeBuilder<WorkerAnimHandler>& t) { t.Field("worker", &WorkerAnimHandler::worker); }

}  // namespace Orvane::Kelporia
