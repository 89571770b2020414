#pragma once
#include <memory>
#include <vector>

#include "engine/behaviour/BehaviorNode.h"

namespace Engine {

// Runs its children one after another within a tick until one is still running. A sequence
// goes on while children succeed; a selector goes on while they fail.
class CompositeNode : public BehaviorNode {
public:
    CompositeNode(std::string name, std::vector<std::unique_ptr<BehaviorNode>> children, TaskStatus goOn);

    TaskStatus Tick(BehaviorTree& tree) override;
    void Abort() override;

    std::size_t current() const { return current_; }

private:
    std::vector<std::unique_ptr<BehaviorNode>> children_;
    TaskStatus goOn_;         // the child answer that moves on to the next child
    std::size_t current_ = 0;  // the child that runs or is next
};

}  // namespace Engine
