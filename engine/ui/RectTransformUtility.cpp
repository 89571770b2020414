/*
 * Converts between screen pixels and a rectangle's plane, a null camera meaning an overlay whose
 * world x and y are pixels. A containment test runs through the whole chain: a ray, its hit on the
 * plane, that hit in local space, then the comparison with the rectangle. Output points are
 * meaningful only when the call returns true.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// Overlay rays start this far in front of the screen so that rectangles pushed back in z
// are still met in front of the origin.
constexpr float kOverlayRayStart = -100.0f;
constexpr float kParallel = 1e-6f;
}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& p) {
    if (camera) return camera->ScreenPointToRay(Vector3{p.x, p.y, 0.0f});
    return Ray(Vector3{p.x, p.y, kOverlayRayStart}, Vector3{0, 0, 1});
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& p,
                                                              const Camera* camera, Vector3& world) {
    const Transform& t = rect.transform();
    // The Transform may lag behind a changed parent rectangle, so it is brought up to date before
    // its position is read.
    rect.Refresh();
    const Ray ray = ScreenPointToRay(camera, p);
    const Vector3 normal = t.rotation() * Vector3{0, 0, 1};
    const float denom = glm::dot(normal, ray.direction);
    // A ray almost parallel to the plane has no usable hit, and the division below would blow up.
    if (std::fabs(denom) < kParallel) return false;
    const float distance = glm::dot(normal, t.position() - ray.origin) / denom;
    // Hits behind a camera are rejected, but overlays accept them: a rectangle facing the ray at z
    // -150 is met at distance -50.
    if (camera && distance < 0.0f) return false;
    world = ray.GetPoint(distance);
    return std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& p,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, p, camera, world)) return false;
    local = Vector2(rect.transform().InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& p,
                                                        const Camera* camera) {
    Vector2 local;
    // The short circuit keeps the unset local point from being read after a miss.
    return ScreenPointToLocalPointInRectangle(rect, p, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (camera) return Vector2(camera->WorldToScreenPoint(world));
    return Vector2(world);
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect, const Vector2& local,
                                                      const Camera* camera) {
    rect.Refresh();
    return WorldToScreenPoint(camera, rect.transform().TransformPoint(Vector3{local.x, local.y, 0.0f}));
}

}  // namespace Engine
