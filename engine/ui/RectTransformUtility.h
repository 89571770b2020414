#pragma once
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace Engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels from the bottom-left corner) and interface
// rectangles. `camera` is the canvas's event camera: none for overlay canvases, whose world
// coordinates are screen pixels.
class RectTransformUtility {
public:
    // The ray through a screen point: from the camera, or straight into an overlay (+z).
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    // Where that ray meets the rectangle's plane, in world space; false when it runs parallel
    // to the plane or (through a camera) the plane lies behind it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    // A world point seen on screen: through the camera, or its x and y for overlays.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // Back from the rectangle's local space to the screen.
    static Vector2 LocalPointToScreenPoint(const RectTransform& rect, const Vector2& localPoint,
                                           const Camera* camera);
};

}  // namespace Engine
