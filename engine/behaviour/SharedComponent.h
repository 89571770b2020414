#pragma once
#include "engine/behaviour/SharedVariableBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {

// A shared variable holding a weak reference to a component of type C: it reads null once
// the component is destroyed. Owner binding takes the first C on the tree's object.
template <class C>
class SharedComponent : public SharedVariableBase {
public:
    SharedComponent() = default;
    // A new variable that holds the component.
    SharedComponent(C* component) : value_(component) {}  // NOLINT: converting on purpose

    C* Value() const { return value_.get(); }
    void SetValue(C* component) { value_ = component; }

    bool BindToOwner(GameObject& owner) override {
        value_ = owner.GetComponent<C>();
        return value_.get() != nullptr;
    }

private:
    Handle<C> value_;
};

}  // namespace Engine
