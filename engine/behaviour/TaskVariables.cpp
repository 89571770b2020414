/*
 * Resolves a task's field names to variables of the tree during the build, and stores the
 * stand-alone variables given to fields that could not be bound.
 */
#include "engine/behaviour/TaskVariables.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/Debug.h"

namespace Engine {

SharedVariableBase* TaskVariables::Find(std::string_view field) const {
    std::string_view variable = field;
    // The loop does not stop at a match, so the last binding listed for a field wins.
    for (const VariableBindingData& binding : node_.variables)
        if (binding.field == field) variable = binding.variable;
    return tree_.GetVariable(variable);
}

void TaskVariables::Report(std::string_view field, bool wrongType) const {
    Debug::LogError("[BehaviorTree]: '{}': task '{}' field '{}' {}", tree_.GetName(),
                    node_.name.empty() ? node_.type : node_.name, field,
                    wrongType ? "is bound to a variable of another type" : "is bound to no variable of the tree");
}

SharedVariableBase* TaskVariables::Keep(std::unique_ptr<SharedVariableBase> variable) {
    // The list owns pointers, so the variable stays in place when the list grows and the task's
    // slot remains valid.
    tree_.fallbacks_.push_back(std::move(variable));
    return tree_.fallbacks_.back().get();
}

}  // namespace Engine
