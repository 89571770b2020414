#pragma once
#include "engine/behaviour/BehaviorTask.h"
#include "engine/core/Math.h"

namespace Orvane::Kelporia {

class GameplayLayerBehavior;
class SharedWorkerBehavior;
class WorkerBehavior;

// The base of the worker tasks: the worker comes from the tree variable "workerBehavior" and is
// copied into `worker` when a run starts. A task without a worker or a layer fails.
class WorkerAction : public Engine::BehaviorTask {
public:
    SharedWorkerBehavior* workerBehavior = nullptr;  // bound by the tree
    WorkerBehavior* worker = nullptr;                // this run's worker

    void BindVariables(Engine::TaskVariables& variables) override;
    void OnStart() override;

protected:
    // The worker's layer; null when the worker or its layer is gone.
    GameplayLayerBehavior* Layer() const;
    bool HasWorker() const;
    // Resumes the agent and walks to the point; nothing while the agent cannot walk.
    void WalkTo(const Engine::Vector3& point) const;
    // The agent's path left, metres; +infinity while it is unknown (no agent, off the mesh,
    // path pending or failed).
    float RemainingDistance() const;
    Engine::Vector3 WorkerPosition() const;
};

}  // namespace Orvane::Kelporia
