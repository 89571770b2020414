#pragma once

namespace Engine {

struct PointerEventData;

// Implemented by a component that wants to know when the pointer is released over the same object it went down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine
