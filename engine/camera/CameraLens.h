#pragma once
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class TypeBuilder;
class Camera;

// What a virtual camera asks of the rendered camera's projection.
struct CameraLens {
    float fieldOfView = 60.0f;      ///< vertical, degrees, (0, 179]
    float orthographicSize = 5.0f;  ///< half the view's height, units; used by orthographic cameras
    float nearClipPlane = 0.3f;     ///< units in front, > 0
    float farClipPlane = 1000.0f;   ///< units in front, > near

    static CameraLens Lerp(const CameraLens& a, const CameraLens& b, float t);
    // The lens of a rendered camera as it stands.
    static CameraLens Of(const Camera& camera);
    void ApplyTo(Camera& camera) const;

    static void Reflect(TypeBuilder<CameraLens>& t);
};

}  // namespace Engine
