#pragma once
#include <string>

namespace Engine {

// Implemented by components that take the clip events of an animator or simple animation on
// their own object. Relay components forward the names they know to their owner.
class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const std::string& name) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

}  // namespace Engine
