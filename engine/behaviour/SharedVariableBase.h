#pragma once
#include <string>

#include "engine/scene/FieldContext.h"

namespace Engine {

class GameObject;

// A value that the tasks of one tree share by name. Each tree instance owns its own
// variables; the asset declares them with their type and may give a starting value.
class SharedVariableBase {
public:
    virtual ~SharedVariableBase() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Reads a starting value from the asset; false (nothing changed) when the value does not fit.
    virtual bool ReadValue(const Json& /*value*/) { return false; }
    // Takes the value from the tree's own object (a component variable takes the first
    // component of its type there); false when the object has none.
    virtual bool BindToOwner(GameObject& /*owner*/) { return false; }

private:
    std::string name_;
};

}  // namespace Engine
