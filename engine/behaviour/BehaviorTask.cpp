/*
 * Reaches the owning object through the tree, so it works only after TaskNode has set tree_.
 */
#include "engine/behaviour/BehaviorTask.h"

#include "engine/behaviour/BehaviorTree.h"

namespace Engine {

GameObject& BehaviorTask::gameObject() const { return tree_->gameObject(); }

}  // namespace Engine
