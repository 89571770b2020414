/*
 * Keeps two tables of factories, one for tasks and one for shared variables, keyed by the name
 * that tree assets use. BehaviorTree looks up both while it builds, so names must be registered
 * before the first start of a tree that uses them.
 */
#include "engine/behaviour/BehaviorTypes.h"

namespace Engine {

std::unordered_map<std::string, BehaviorTypes::TaskFactory, BehaviorTypes::Hash, std::equal_to<>>& BehaviorTypes::Tasks() {
    // Created on first use, so registration works however early it is called.
    static std::unordered_map<std::string, TaskFactory, Hash, std::equal_to<>> tasks;
    return tasks;
}

std::unordered_map<std::string, BehaviorTypes::VariableFactory, BehaviorTypes::Hash, std::equal_to<>>&
BehaviorTypes::Variables() {
    static std::unordered_map<std::string, VariableFactory, Hash, std::equal_to<>> variables;
    return variables;
}

std::unique_ptr<BehaviorTask> BehaviorTypes::CreateTask(std::string_view name) {
    // The transparent hash and comparison let a string_view be looked up without making a
    // std::string.
    auto it = Tasks().find(name);
    return it == Tasks().end() ? nullptr : it->second();
}

std::unique_ptr<SharedVariableBase> BehaviorTypes::CreateVariable(std::string_view name) {
    auto it = Variables().find(name);
    return it == Variables().end() ? nullptr : it->second();
}

bool BehaviorTypes::IsTask(std::string_view name) { return Tasks().find(name) != Tasks().end(); }

// Calling this twice is harmless, as the first entry for a name stays.
void BehaviorTypes::RegisterBuiltins() {
    RegisterVariable<SharedBool>("SharedBool");
    RegisterVariable<SharedInt>("SharedInt");
    RegisterVariable<SharedFloat>("SharedFloat");
    RegisterVariable<SharedString>("SharedString");
}

}  // namespace Engine
