/*
 * Turns the end of each child run into Running until the count is reached or a failure ends it.
 */
#include "engine/behaviour/RepeatNode.h"

namespace Engine {

RepeatNode::RepeatNode(std::string name, std::unique_ptr<BehaviorNode> child, int count, bool endOnFailure)
    : BehaviorNode(std::move(name)), child_(std::move(child)), count_(count), endOnFailure_(endOnFailure) {}

TaskStatus RepeatNode::Tick(BehaviorTree& tree) {
    if (count_ == 0) return TaskStatus::Success;
    const TaskStatus status = child_->Tick(tree);
    if (status == TaskStatus::Running) return status;
    ++runs_;
    if (endOnFailure_ && status == TaskStatus::Failure) {
        runs_ = 0;
        return TaskStatus::Failure;
    }
    // With a count of 3, the first two ended runs answer Running and the third answers Success; -1
    // never gets in here.
    if (count_ > 0 && runs_ >= count_) {
        runs_ = 0;
        return TaskStatus::Success;
    }
    return TaskStatus::Running;
}

void RepeatNode::Abort() {
    child_->Abort();
    runs_ = 0;
}

}  // namespace Engine
