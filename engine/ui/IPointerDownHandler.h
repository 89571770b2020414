#pragma once

namespace Engine {

struct PointerEventData;

// Implemented by a component that wants to know when the pointer goes down over it (or over a child without a handler of its own).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine
