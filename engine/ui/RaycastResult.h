#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Camera;
class GameObject;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Handle<Camera> camera;          // the canvas's event camera; none for overlays
    float distance = 0.0f;          // along the ray from the camera, 0 for overlays
    Vector2 screenPosition{0.0f};   // pixels
    Vector3 worldPosition{0.0f};
    int sortingOrder = 0;

    bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace Engine
