#pragma once
#include <string>

#include "engine/behaviour/TaskStatus.h"

namespace Engine {

class BehaviorTree;

// A node of a built tree. Tick resumes the node where its last tick left it; Abort ends
// whatever runs below it, so that the next tick starts the node afresh.
class BehaviorNode {
public:
    explicit BehaviorNode(std::string name) : name_(std::move(name)) {}
    virtual ~BehaviorNode() = default;
    BehaviorNode(const BehaviorNode&) = delete;
    BehaviorNode& operator=(const BehaviorNode&) = delete;

    virtual TaskStatus Tick(BehaviorTree& tree) = 0;
    virtual void Abort() = 0;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace Engine
