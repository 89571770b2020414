#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class Camera;
class GameObject;

// One pointer (a finger or the mouse) as the event system tracks it from press to release.
// Handlers receive it by reference; positions are screen pixels from the bottom-left corner.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};          // movement since the previous event of this pointer
    Vector2 pressPosition{0.0f};
    double clickTime = 0.0;        // unscaled seconds of the last click
    int clickCount = 0;

    RaycastResult pointerCurrentRaycast;  // topmost graphic under the pointer now
    RaycastResult pointerPressRaycast;    // topmost graphic at the press
    Handle<GameObject> pointerPress;      // the object that took the press (down or click handler)
    Handle<GameObject> rawPointerPress;   // the object hit at the press, handler or not
    Handle<GameObject> pointerDrag;       // the object that receives drag events
    Handle<Camera> pressEventCamera;      // event camera of the pressed canvas (none for overlays)

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;  // down and not yet released

    GameObject* pointerCurrentObject() const { return pointerCurrentRaycast.gameObject.get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.get(); }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace Engine
