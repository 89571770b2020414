#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// A case that animates one value of a component from its value at the start to a target.
// It ends silently (no completion) once the component, or its object, is destroyed.
template <class TObject, class TValue>
class TweenCaseFunction : public TweenCase {
public:
    bool Validate() override { return tweenObject.get() != nullptr; }

    Engine::Handle<TObject> tweenObject;
    TValue startValue{};
    TValue resultValue;

protected:
    TweenCaseFunction(TObject& object, TValue resultValue) : tweenObject(&object), resultValue(resultValue) {
        parentObject_ = &object.gameObject();
    }
    // The component, once Validate has passed this tick.
    TObject& target() const { return *tweenObject.get(); }
};

}  // namespace Orvane
