/*
 * Wraps one task in the node interface and pairs every OnStart with one OnEnd, whether the run
 * finishes, throws or is aborted.
 */
#include "engine/behaviour/TaskNode.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/Fault.h"

namespace Engine {

TaskNode::TaskNode(std::string name, std::unique_ptr<BehaviorTask> task, BehaviorTree& tree)
    : BehaviorNode(std::move(name)), task_(std::move(task)), tree_(&tree) {
    task_->tree_ = &tree;
}

TaskStatus TaskNode::Tick(BehaviorTree& tree) {
    if (!running_) {
        // Set before OnStart, so a stop asked for in that hook finds the run open and closes it
        // through Abort.
        running_ = true;
        tree.SetRunningTask(this);
        if (!Fault::Guard(name(), &tree, [&] { task_->OnStart(); })) {
            End(tree);
            return TaskStatus::Failure;
        }
        // The start stopped or restarted the tree: the stop ends this run.
        if (tree.IsInterrupted()) return TaskStatus::Running;
    }
    TaskStatus status = TaskStatus::Failure;
    if (!Fault::Guard(name(), &tree, [&] { status = task_->OnUpdate(); })) status = TaskStatus::Failure;
    // Inactive is no valid answer from an update; as Failure it ends the run.
    if (status == TaskStatus::Inactive) status = TaskStatus::Failure;
    if (status != TaskStatus::Running && running_) End(tree);
    return status;
}

void TaskNode::Abort() {
    if (running_) End(*tree_);
}

void TaskNode::End(BehaviorTree& tree) {
    // Cleared before OnEnd, so an Abort reached from that hook does not end the run twice.
    running_ = false;
    if (tree.RunningTaskNode() == this) tree.SetRunningTask(nullptr);
    Fault::Guard(name(), &tree, [&] { task_->OnEnd(); });
}

}  // namespace Engine
