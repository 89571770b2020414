#pragma once
#include "characters/workers/WorkerAction.h"

namespace Orvane::Kelporia {

// Waits in the turning zone until the layer's source pile is open and holds cargo.
class WaitForShipAction : public WorkerAction {
public:
    Engine::TaskStatus OnUpdate() override;
};

}  // namespace Orvane::Kelporia
