#pragma once
#include "engine/behaviour/CompositeNode.h"

namespace Engine {

// Succeeds with the first child that succeeds; fails when every child fails in order.
class SelectorNode final : public CompositeNode {
public:
    SelectorNode(std::string name, std::vector<std::unique_ptr<BehaviorNode>> children)
        : CompositeNode(std::move(name), std::move(children), TaskStatus::Failure) {}
};

}  // namespace Engine
