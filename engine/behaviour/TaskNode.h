#pragma once
#include <memory>

#include "engine/behaviour/BehaviorNode.h"
#include "engine/behaviour/BehaviorTask.h"

namespace Engine {

// A leaf that runs one task: start on the first tick of a run, update on every tick, end when
// the update answers Failure or Success or when the run is aborted. A task hook that throws is
// reported and ends the run with Failure.
class TaskNode final : public BehaviorNode {
public:
    TaskNode(std::string name, std::unique_ptr<BehaviorTask> task, BehaviorTree& tree);

    TaskStatus Tick(BehaviorTree& tree) override;
    void Abort() override;

    BehaviorTask& task() const { return *task_; }
    bool isRunning() const { return running_; }

private:
    void End(BehaviorTree& tree);

    std::unique_ptr<BehaviorTask> task_;
    bool running_ = false;
    BehaviorTree* tree_;
};

}  // namespace Engine
