#pragma once
#include <memory>

#include "engine/behaviour/BehaviorNode.h"

namespace Engine {

// Runs its child again each time it ends: `count` times (-1 for ever), or until a run fails
// when `endOnFailure` is set. A new run starts at the next tick, never in the tick in which the
// last one ended, so a child that ends at once costs one run per tick.
class RepeatNode final : public BehaviorNode {
public:
    RepeatNode(std::string name, std::unique_ptr<BehaviorNode> child, int count, bool endOnFailure);

    TaskStatus Tick(BehaviorTree& tree) override;
    void Abort() override;

    int runs() const { return runs_; }

private:
    std::unique_ptr<BehaviorNode> child_;
    int count_;          // runs to make, -1 for ever
    bool endOnFailure_;
    int runs_ = 0;       // runs ended since the node started
};

}  // namespace Engine
