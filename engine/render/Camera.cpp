/*
 * Converts points between world, viewport and screen, and builds the matrices, rays and frustum
 * from the object's transform and the lens values. Screen conversions pass through viewport space,
 * where x and y run from 0 to 1 across the picture and z is the distance along the view direction.
 * OnEnable enters the camera in the world's RenderRegistry, where main() and allCameras() look for
 * it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace Engine {

// The registry's list holds raw pointers, so a camera must leave it before it is destroyed.
Camera::~Camera() { Unregister(); }

Camera* Camera::main() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    // The first tagged camera in registry order wins; depth plays no part.
    for (Camera* c : w->service<RenderRegistry>().cameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::currentOrNull();
    if (!w) return {};
    std::vector<Camera*> out = w->service<RenderRegistry>().cameras();
    // Stable, so cameras of equal depth keep their registry order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

namespace {
// NaN and infinities become `lo`, since clamp would let NaN through: a field of view of 200 gives
// 179, an infinite one 0.01.
float Usable(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }
}  // namespace

float Camera::fieldOfView() const { return Usable(fieldOfView_, 0.01f, 179.0f); }
float Camera::orthographicSize() const { return Usable(orthographicSize_, 1e-5f, 1e9f); }
float Camera::nearClipPlane() const { return Usable(near_, 0.001f, 1e9f); }
// The lower limit moves with the near plane: near 0.3 and far 0.1 give 0.301.
float Camera::farClipPlane() const { return Usable(far_, nearClipPlane() + 0.001f, 1e10f); }
void Camera::SetAspect(float a) {
    // Written as a negation so that NaN is refused too; a refused value leaves the old aspect in
    // force.
    if (!(a > 0) || !std::isfinite(a)) return;
    aspect_ = a;
    aspectSet_ = true;
}

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    // Cast before dividing: 1920 by 1080 would give 1 in integers.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const { return gameObject().world().service<RenderRegistry>().screen().width; }
int Camera::pixelHeight() const { return gameObject().world().service<RenderRegistry>().screen().height; }

Matrix4 Camera::cameraToWorldMatrix() const {
    // Camera space looks down -z: flip the object's forward.
    const Transform& t = transform();
    // The object's scale is left out, so it cannot stretch distances in the view.
    Matrix4 m = Math::TRS(t.position(), t.rotation(), Vector3{1.0f});
    return m * glm::scale(Matrix4{1.0f}, Vector3{1, 1, -1});
}

Matrix4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Matrix4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic_) {
        // The size is half the height: size 5 with aspect 2 shows 20 by 10 units.
        const float h = orthographicSize(), w = h * a;
        return glm::orthoRH_NO(-w, w, -h, h, nearClipPlane(), farClipPlane());
    }
    return glm::perspectiveRH_NO(fieldOfView() * Math::Deg2Rad, a, nearClipPlane(), farClipPlane());
}

Frustum Camera::frustum() const { return Frustum::FromMatrix(projectionMatrix() * worldToCameraMatrix()); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 eye = worldToCameraMatrix() * Vector4(world, 1.0f);
    const float depth = -eye.z;  // along the forward axis
    Vector4 clip = projectionMatrix() * eye;
    float w = clip.w;
    // In perspective, w is 0 for a point level with the camera; a tiny value of the same sign
    // keeps the division finite.
    if (std::fabs(w) < 1e-7f) w = w < 0 ? -1e-7f : 1e-7f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, depth};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f, d = v.z;
    Vector3 eye;
    if (orthographic_) {
        eye = {nx * orthographicSize() * aspect(), ny * orthographicSize(), -d};
    } else {
        // Half the picture's height at distance 1. With 90 degrees and aspect 1, the viewport
        // point (1, 0.5, 10) becomes (10, 0, -10) in camera space.
        const float t = std::tan(fieldOfView() * Math::Deg2Rad * 0.5f);
        eye = {nx * t * aspect() * d, ny * t * d, -d};
    }
    return Vector3(cameraToWorldMatrix() * Vector4(eye, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    // The z of `v` is ignored: rays start on the near plane. Orthographic rays run parallel;
    // perspective ones spread from the camera's position.
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane()});
    if (orthographic_) return Ray(nearPoint, transform().forward());
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

void Camera::OnEnable() { gameObject().world().service<RenderRegistry>().Add(*this); }

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
    if (registry_) registry_->Remove(*this);
}

}  // namespace Engine
