#pragma once

namespace Engine {

struct PointerEventData;

// Implemented by a component that wants to know when the pointer that went down on it is released, wherever.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine
