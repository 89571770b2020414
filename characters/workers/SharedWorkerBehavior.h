#pragma once
#include "characters/workers/WorkerBehavior.h"
#include "engine/behaviour/SharedComponent.h"

namespace Orvane::Kelporia {

// The tree variable through which every worker task reaches the worker that owns the tree.
class SharedWorkerBehavior : public Engine::SharedComponent<WorkerBehavior> {
public:
    SharedWorkerBehavior() = default;
    // A new variable holding the worker.
    SharedWorkerBehavior(WorkerBehavior* worker) : Engine::SharedComponent<WorkerBehavior>(worker) {}  // NOLINT
};

}  // namespace Orvane::Kelporia
