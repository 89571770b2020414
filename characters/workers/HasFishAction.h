#pragma once
#include "characters/workers/WorkerAction.h"

namespace Orvane::Kelporia {

// Whether the worker carries anything: success with items, failure with an empty stack.
class HasFishAction : public WorkerAction {
public:
    Engine::TaskStatus OnUpdate() override;
};

}  // namespace Orvane::Kelporia
