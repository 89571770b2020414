#pragma once
#include "engine/behaviour/CompositeNode.h"

namespace Engine {

// Succeeds when every child succeeds in order; fails with the first child that fails.
class SequenceNode final : public CompositeNode {
public:
    SequenceNode(std::string name, std::vector<std::unique_ptr<BehaviorNode>> children)
        : CompositeNode(std::move(name), std::move(children), TaskStatus::Success) {}
};

}  // namespace Engine
