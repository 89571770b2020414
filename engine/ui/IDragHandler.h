#pragma once

namespace Engine {

struct PointerEventData;

// Implemented by a component that wants to know when the pointer dragging it moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
