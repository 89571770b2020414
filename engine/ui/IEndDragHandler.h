#pragma once

namespace Engine {

struct PointerEventData;

// Implemented by a component that wants to know when the pointer dragging it is released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
