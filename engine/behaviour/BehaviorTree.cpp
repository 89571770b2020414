/*
 * Builds a tree instance from its asset and drives it one tick at a time. The first start creates
 * the variables and then the nodes, and later starts reuse both. Each tick goes down from the root
 * to the task that is running, and the root's answer decides whether the tree goes on. Start and
 * stop calls made during a tick are only noted in flags, because aborting nodes that are still on
 * the call stack would pull their state from under them; Tick carries them out once the root has
 * returned.
 */
#include "engine/behaviour/BehaviorTree.h"

#include "engine/behaviour/BehaviorTypes.h"
#include "engine/behaviour/RepeatNode.h"
#include "engine/behaviour/SelectorNode.h"
#include "engine/behaviour/SequenceNode.h"
#include "engine/behaviour/TaskNode.h"
#include "engine/behaviour/TaskVariables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

void BehaviorTree::EnableBehavior() {
    if (ticking_) {
        interrupted_ = true;
        // The last call in a tick wins: DisableBehavior after EnableBehavior clears this flag and
        // the tree just stops.
        restartAfterTick_ = true;
        return;
    }
    StopTree();
    StartTree();
}

void BehaviorTree::DisableBehavior() {
    if (ticking_) {
        interrupted_ = true;
        restartAfterTick_ = false;
        return;
    }
    StopTree();
}

void BehaviorTree::StartTree() {
    if (!built_) {
        // Set before the build, so a failed build is not tried or reported again on later starts.
        built_ = true;
        Build();
    }
    if (!root_) return;
    // Index i pairs a declaration with its variable, which is why Build keeps a null entry for an
    // unknown type. Binding to the owner is repeated at every start, while other variables keep
    // the values they had when the tree stopped.
    if (tree)
        for (std::size_t i = 0; i < tree->variables.size() && i < variables_.size(); ++i)
            if (tree->variables[i].bindToOwner && variables_[i] && !variables_[i]->BindToOwner(gameObject()))
                Debug::LogError("[BehaviorTree]: '{}': variable '{}' found nothing of its type on the object", GetName(),
                                tree->variables[i].name);
    running_ = true;
    status_ = TaskStatus::Running;
}

void BehaviorTree::StopTree() {
    // Nodes that are not running ignore this, so stopping an idle tree is harmless. It lets an
    // open task run its OnEnd before the running task is cleared.
    if (root_) root_->Abort();
    runningTask_ = nullptr;
    // A tree that ended by itself keeps its answer: after a root Success, DisableBehavior leaves
    // the status at Success.
    if (running_) status_ = TaskStatus::Inactive;
    running_ = false;
}

void BehaviorTree::Tick() {
    // The ticking_ test makes a Tick called from a task hook do nothing instead of entering the
    // nodes a second time.
    if (!running_ || !root_ || ticking_) return;
    ticking_ = true;
    const TaskStatus status = root_->Tick(*this);
    ticking_ = false;
    // The root's answer is dropped here, since the stop or restart overrides it. Both flags are
    // cleared before StopTree and StartTree run, so the request is carried out once.
    if (interrupted_) {
        interrupted_ = false;
        const bool restart = restartAfterTick_;
        restartAfterTick_ = false;
        StopTree();
        if (restart) StartTree();
        return;
    }
    status_ = status;
    if (status != TaskStatus::Running) {
        running_ = false;
        runningTask_ = nullptr;
    }
}

BehaviorTask* BehaviorTree::RunningTask() const { return runningTask_ ? &runningTask_->task() : nullptr; }

SharedVariableBase* BehaviorTree::GetVariable(std::string_view name) const {
    // A linear search in declaration order: of two variables with the same name, the first is
    // found.
    for (const auto& v : variables_)
        if (v && v->name() == name) return v.get();
    return nullptr;
}

void BehaviorTree::OnEnable() {
    if (tree && tree->startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnDisable() { DisableBehavior(); }

void BehaviorTree::Update() { Tick(); }

// A faulty variable is reported and the build goes on, but a single faulty node leaves root_ null
// and the whole tree does not run.
bool BehaviorTree::Build() {
    if (!tree) {
        Debug::LogError("[BehaviorTree]: '{}' has no tree asset", GetName());
        return false;
    }
    variables_.clear();
    for (const VariableDeclarationData& declaration : tree->variables) {
        std::unique_ptr<SharedVariableBase> variable = BehaviorTypes::CreateVariable(declaration.type);
        if (!variable) {
            Debug::LogError("[BehaviorTree]: '{}' tree '{}': variable '{}' has the unknown type '{}'", GetName(),
                            tree->name(), declaration.name, declaration.type);
            // Keeps the positions equal to the asset's list: with an unknown type first and a
            // SharedInt second, the SharedInt must stay at index 1 for StartTree.
            variables_.push_back(nullptr);
            continue;
        }
        variable->SetName(declaration.name);
        if (!declaration.value.is_null() && !variable->ReadValue(declaration.value))
            Debug::LogError("[BehaviorTree]: '{}' tree '{}': variable '{}' cannot take the value {}", GetName(),
                            tree->name(), declaration.name, declaration.value.dump());
        variables_.push_back(std::move(variable));
    }
    std::string error;
    // Nodes come after the variables because tasks look their variables up while they are being
    // built.
    root_ = BuildNode(tree->root, error);
    if (!root_) Debug::LogError("[BehaviorTree]: '{}' tree '{}': {}; the tree does not run", GetName(), tree->name(), error);
    return root_ != nullptr;
}

// Builds depth first. The first fault fills in the error and returns null, which each caller
// passes up, dropping the children built so far.
std::unique_ptr<BehaviorNode> BehaviorTree::BuildNode(const BehaviorNodeData& data, std::string& error) {
    const std::string& label = data.name.empty() ? data.type : data.name;
    const bool sequence = data.type == "Sequence";
    if (sequence || data.type == "Selector") {
        std::vector<std::unique_ptr<BehaviorNode>> children;
        for (const BehaviorNodeData& child : data.children) {
            children.push_back(BuildNode(child, error));
            if (!children.back()) return nullptr;
        }
        if (sequence) return std::make_unique<SequenceNode>(label, std::move(children));
        return std::make_unique<SelectorNode>(label, std::move(children));
    }
    if (data.type == "Repeat") {
        if (data.children.size() != 1) {
            error = "Repeat node '" + label + "' needs exactly one child";
            return nullptr;
        }
        // A count of 0 is accepted; RepeatNode then succeeds without running its child.
        if (data.count < -1) {
            error = "Repeat node '" + label + "' has a count below -1";
            return nullptr;
        }
        std::unique_ptr<BehaviorNode> child = BuildNode(data.children[0], error);
        if (!child) return nullptr;
        return std::make_unique<RepeatNode>(label, std::move(child), data.count, data.endOnFailure);
    }
    std::unique_ptr<BehaviorTask> task = BehaviorTypes::CreateTask(data.type);
    if (!task) {
        error = "unknown node type '" + data.type + "'";
        return nullptr;
    }
    if (!data.children.empty()) {
        error = "task '" + label + "' cannot have children";
        return nullptr;
    }
    // The TaskNode constructor hands the tree to the task, so tree() already works inside
    // BindVariables. The binder lasts only for this call, so a task must keep the variable
    // pointers and not the binder.
    auto node = std::make_unique<TaskNode>(label, std::move(task), *this);
    TaskVariables binder(*this, data);
    node->task().BindVariables(binder);
    return node;
}

}  // namespace Engine
