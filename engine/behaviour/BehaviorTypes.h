#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/behaviour/BehaviorTask.h"
#include "engine/behaviour/SharedVariable.h"

namespace Engine {

// The task classes and shared variable types that tree assets may name. Modules register
// theirs in their registration function; registering a name again replaces nothing.
class BehaviorTypes {
public:
    using TaskFactory = std::function<std::unique_ptr<BehaviorTask>()>;
    using VariableFactory = std::function<std::unique_ptr<SharedVariableBase>()>;

    template <class T>
    static void RegisterTask(std::string name) {
        static_assert(std::is_base_of_v<BehaviorTask, T>, "tasks derive from BehaviorTask");
        Tasks().try_emplace(std::move(name), [] { return std::make_unique<T>(); });
    }
    template <class V>
    static void RegisterVariable(std::string name) {
        static_assert(std::is_base_of_v<SharedVariableBase, V>, "variables derive from SharedVariableBase");
        Variables().try_emplace(std::move(name), [] { return std::make_unique<V>(); });
    }

    // Null for a name that is not registered.
    static std::unique_ptr<BehaviorTask> CreateTask(std::string_view name);
    static std::unique_ptr<SharedVariableBase> CreateVariable(std::string_view name);
    static bool IsTask(std::string_view name);

    // The variable types of the engine: SharedBool, SharedInt, SharedFloat, SharedString.
    static void RegisterBuiltins();

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    static std::unordered_map<std::string, TaskFactory, Hash, std::equal_to<>>& Tasks();
    static std::unordered_map<std::string, VariableFactory, Hash, std::equal_to<>>& Variables();
};

}  // namespace Engine
