#pragma once

namespace Engine {

struct PointerEventData;

// Implemented by a component that wants to know when the pointer pressed on it first moves past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
