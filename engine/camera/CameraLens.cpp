/*
 * Mixes two lenses, reads one from a rendered camera and writes one back to it, always with the
 * same four values.
 */
#include "engine/camera/CameraLens.h"

#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

CameraLens CameraLens::Lerp(const CameraLens& a, const CameraLens& b, float t) {
    // The values are matched to the fields by position, so their order must follow the
    // declaration; all are floats, and a swap would still compile. Halfway between fields of view
    // of 60 and 40 lies 50.
    return {Math::Lerp(a.fieldOfView, b.fieldOfView, t), Math::Lerp(a.orthographicSize, b.orthographicSize, t),
            Math::Lerp(a.nearClipPlane, b.nearClipPlane, t), Math::Lerp(a.farClipPlane, b.farClipPlane, t)};
}

CameraLens CameraLens::Of(const Camera& camera) {
    return {camera.fieldOfView(), camera.orthographicSize(), camera.nearClipPlane(), camera.farClipPlane()};
}

void CameraLens::ApplyTo(Camera& camera) const {
    // The camera clamps what it cannot use when it reads these back.
    camera.SetFieldOfView(fieldOfView);
    // Written along with the field of view, with no check of which projection the camera uses.
    camera.SetOrthographicSize(orthographicSize);
    camera.SetNearClipPlane(nearClipPlane);
    camera.SetFarClipPlane(farClipPlane);
}

void CameraLens::Reflect(TypeBuilder<CameraLens>& t) {
    t.Field("fieldOfView", &CameraLens::fieldOfView)
        .Field("orthographicSize", &CameraLens::orthographicSize)
        .Field("nearClipPlane", &CameraLens::nearClipPlane)
        .Field("farClipPlane", &CameraLens::farClipPlane);
}

}  // namespace Engine
