/*
 * Answers at once from the stack count; a missing or dead worker fails like an empty stack.
 */
#include "characters/workers/HasFishAction.h"

#include "characters/workers/WorkerBehavior.h"

namespace Orvane::Kelporia {

Engine::TaskStatus HasFishAction::OnUpdate() {
    if (!HasWorker() || worker->PileCount() == 0) return Engine::TaskStatus::Failure;
    return Engine::TaskStatus::Success;
}

}  // namespace Orvane::Kelporia
