#include "engine/behaviour/CompositeNode.h"

#include "engine/behaviour/BehaviorTree.h"

namespace Engine {

CompositeNode::CompositeNode(std::string name, std::vector<std::unique_ptr<BehaviorNode>> children, TaskStatus goOn)
    : BehaviorNode(std::move(name)), children_(std::move(children)), goOn_(goOn) {}

TaskStatus CompositeNode::Tick(BehaviorTree& tree) {
    while (current_ < children_.size()) {
        const TaskStatus status = children_[current_]->Tick(tree);
        if (status == TaskStatus::Running) return status;
        // A task that stopped or restarted the tree leaves the rest of this tick to the stop.
        if (tree.IsInterrupted()) return TaskStatus::Running;
        if (status != goOn_) {
            current_ = 0;
            return status;
        }
        ++current_;
    }
    current_ = 0;
    return goOn_;
}

void CompositeNode::Abort() {
    if (current_ < children_.size()) children_[current_]->Abort();
    current_ = 0;
}

}  // namespace Engine
