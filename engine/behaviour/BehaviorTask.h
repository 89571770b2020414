#pragma once
#include "engine/behaviour/TaskStatus.h"

namespace Engine {

class BehaviorTree;
class GameObject;
class TaskVariables;

// A leaf of a behaviour tree: the game's own actions. A run of a task lasts from OnStart to
// the OnUpdate that answers Failure or Success, or until the tree stops it; OnEnd closes every
// run, however it ended. A task object lives as long as its tree instance and keeps its
// fields between runs.
class BehaviorTask {
public:
    virtual ~BehaviorTask() = default;

    // Binds the task's shared fields to the tree's variables; called once when the tree is built.
    virtual void BindVariables(TaskVariables& /*variables*/) {}
    virtual void OnStart() {}
    // Once per tick while the run lasts; Running keeps it going.
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}

    BehaviorTree& tree() const { return *tree_; }
    GameObject& gameObject() const;

private:
    friend class TaskNode;
    BehaviorTree* tree_ = nullptr;
};

}  // namespace Engine
