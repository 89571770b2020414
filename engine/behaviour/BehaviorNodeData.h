#pragma once
#include <string>
#include <vector>

#include "engine/scene/TypeBuilder.h"

namespace Engine {

// Which tree variable a task field reads.
struct VariableBindingData {
    std::string field;     // the task's field name
    std::string variable;  // the tree variable's name

    static void Reflect(TypeBuilder<VariableBindingData>& t) {
        t.Field("field", &VariableBindingData::field).Field("variable", &VariableBindingData::variable);
    }
};

// One node of a tree asset: "Sequence", "Selector", "Repeat", or the registered name of a task.
struct BehaviorNodeData {
    std::string type;
    std::string name;                          // for logs; the type when empty
    std::vector<BehaviorNodeData> children;    // composites: in order; Repeat: exactly one
    int count = -1;                            // Repeat: runs of the child, -1 for ever
    bool endOnFailure = false;                 // Repeat: a failed run ends it with Failure
    std::vector<VariableBindingData> variables;  // tasks: fields not listed read the variable of their own name

    static void Reflect(TypeBuilder<BehaviorNodeData>& t) {
        t.Field("type", &BehaviorNodeData::type)
            .Field("name", &BehaviorNodeData::name)
            .Field("children", &BehaviorNodeData::children)
            .Field("count", &BehaviorNodeData::count)
            .Field("endOnFailure", &BehaviorNodeData::endOnFailure)
            .Field("variables", &BehaviorNodeData::variables);
    }
};

}  // namespace Engine
