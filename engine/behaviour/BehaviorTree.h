#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour/BehaviorNode.h"
#include "engine/behaviour/BehaviorTreeAsset.h"
#include "engine/behaviour/SharedVariableBase.h"
#include "engine/behaviour/TaskStatus.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class BehaviorTask;
class TaskNode;

// Runs one instance of a tree asset on its object, one tick per frame in the update step.
//
// EnableBehavior starts the tree, or restarts it from the root when it runs (the running task
// is ended first); the first tick, in which the first task starts, comes at the next update.
// DisableBehavior ends the running task and stops the tree. A call made by a task while the
// tree ticks takes effect as soon as that task's hook returns. Enabling the component starts
// the tree when the asset says startWhenEnabled; disabling it (or deactivating the object)
// stops the tree. A tree whose root ends stops with the root's answer.
class BehaviorTree final : public Behaviour {
public:
    const char* TypeName() const override { return "BehaviorTree"; }

    std::shared_ptr<BehaviorTreeAsset> tree;

    void EnableBehavior();
    void DisableBehavior();
    // Started and not stopped or ended.
    bool IsRunning() const { return running_; }
    // The root's last answer: Running while it runs, Inactive before the first tick.
    TaskStatus ExecutionStatus() const { return status_; }
    // One tick now (the update step calls it); nothing while the tree does not run.
    void Tick();
    // The task whose run is open, or null.
    BehaviorTask* RunningTask() const;
    TaskNode* RunningTaskNode() const { return runningTask_; }
    // True between a stop or restart asked for during a tick and the end of that tick.
    bool IsInterrupted() const { return interrupted_; }
    // Built once, at the first start; false when the asset is missing or faulty (reported).
    bool IsBuilt() const { return root_ != nullptr; }

    SharedVariableBase* GetVariable(std::string_view name) const;
    template <class V>
    V* GetVariable(std::string_view name) const {
        return dynamic_cast<V*>(GetVariable(name));
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(TypeBuilder<BehaviorTree>& t) { t.Field("tree", &BehaviorTree::tree); }

private:
    friend class TaskNode;
    friend class TaskVariables;
    void SetRunningTask(TaskNode* node) { runningTask_ = node; }
    bool Build();
    std::unique_ptr<BehaviorNode> BuildNode(const BehaviorNodeData& data, std::string& error);
    void StartTree();
    void StopTree();

    std::unique_ptr<BehaviorNode> root_;
    std::vector<std::unique_ptr<SharedVariableBase>> variables_;
    std::vector<std::unique_ptr<SharedVariableBase>> fallbacks_;  // for fields whose variable is missing
    TaskNode* runningTask_ = nullptr;
    TaskStatus status_ = TaskStatus::Inactive;
    bool built_ = false;  // a build was tried
    bool running_ = false;
    bool ticking_ = false;
    bool interrupted_ = false;
    bool restartAfterTick_ = false;
};

}  // namespace Engine
