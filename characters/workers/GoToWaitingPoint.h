#pragma once
#include "characters/workers/WorkerAction.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Orvane::Kelporia {

// Parks a loaded worker at a waiting point of the layer while no target can take its load. The
// point is held from the start of the run to its end, however the run ends.
class GoToWaitingPoint : public WorkerAction {
public:
    Engine::Handle<Engine::Transform> waitingPoint;
    bool shouldExit = false;

    void OnStart() override;
    Engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Release();

    GameplayLayerBehavior* holdingLayer_ = nullptr;  // the layer whose point this run holds
};

}  // namespace Orvane::Kelporia
