#pragma once
#include "engine/core/Event.h"
#include "progression/tasks/AbstractVariable.h"

namespace Orvane::Kelporia {

// A variable of one value type with a change event. The base keeps the value in memory.
template <class T>
class GenericVariable : public AbstractVariable {
public:
    using VariableCallback = Engine::Event<T>;

    virtual T Value() const { return value; }
    virtual void SetValue(T v) { value = v; }

    VariableCallback& OnValueChanged() { return onValueChanged; }
    void InvokeOnValueChanged() { onValueChanged.Invoke(Value()); }

protected:
    T value{};
    VariableCallback onValueChanged;
};

}  // namespace Orvane::Kelporia
