#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour/BehaviorNodeData.h"
#include "engine/behaviour/SharedVariableBase.h"

namespace Engine {

class BehaviorTree;

// What a task sees while it binds its shared fields: the node's list of which variable each
// field reads (a field not listed reads the variable of its own name) and the tree's variables.
class TaskVariables {
public:
    TaskVariables(BehaviorTree& tree, const BehaviorNodeData& node) : tree_(tree), node_(node) {}

    // Points `slot` at the tree's variable for `field`. A variable that is missing or of
    // another type is reported, and the slot gets a variable of its own with the default value,
    // so a task never reads a null variable.
    template <class V>
    void Bind(std::string_view field, V*& slot) {
        SharedVariableBase* found = Find(field);
        V* typed = dynamic_cast<V*>(found);
        if (!typed) {
            Report(field, found != nullptr);
            typed = static_cast<V*>(Keep(std::make_unique<V>()));
        }
        slot = typed;
    }

private:
    SharedVariableBase* Find(std::string_view field) const;
    void Report(std::string_view field, bool wrongType) const;
    SharedVariableBase* Keep(std::unique_ptr<SharedVariableBase> variable);

    BehaviorTree& tree_;
    const BehaviorNodeData& node_;
};

}  // namespace Engine
