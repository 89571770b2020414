/*
 * Holds typed values that tasks share and that an asset can give a starting value as JSON.
 */
#pragma once
#include <exception>
#include <string>
#include <utility>

#include "engine/behaviour/SharedVariableBase.h"

namespace Engine {

// A shared variable holding a plain value of type T.
template <class T>
class SharedVariable : public SharedVariableBase {
public:
    SharedVariable() = default;
    explicit SharedVariable(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    void SetValue(T value) { value_ = std::move(value); }

    bool ReadValue(const Json& value) override {
        try {
            // get throws on a type that does not fit, before the assignment, so the old value
            // stays.
            value_ = value.get<T>();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    // The braces give numbers and bools a zero or false start instead of an undefined one.
    T value_{};
};

using SharedBool = SharedVariable<bool>;
using SharedInt = SharedVariable<int>;
using SharedFloat = SharedVariable<float>;
using SharedString = SharedVariable<std::string>;

}  // namespace Engine
