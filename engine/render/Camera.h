#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Frustum.h"
#include "engine/render/Ray.h"

namespace Engine {

class RenderRegistry;
template <class T>
class TypeBuilder;

// A view of the world. It looks along its object's forward (+z) with its up (+y); screen
// points are pixels from the bottom-left corner of the world's Screen, viewport points run
// 0..1 from the same corner, and the z of either is the distance in front of the camera along
// its forward axis. Matrices follow the -1..1 clip convention: the view matrix turns the
// world into a right-handed camera space that looks down -z, and the projection maps the
// near plane to -1 and the far plane to +1.
class Camera : public Behaviour {
public:
    const char* TypeName() const override { return "Camera"; }
    ~Camera() override;

    // The first enabled camera tagged "MainCamera" of the current world (null when none).
    static Camera* main();
    // Every enabled camera of the current world, by depth (then by enabling order).
    static std::vector<Camera*> allCameras();

    // Values that would break the view (from code or data) read as the nearest usable ones.
    float fieldOfView() const;  ///< vertical, degrees, in [0.01, 179]
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool o) { orthographic_ = o; }
    float orthographicSize() const;  ///< half the view's height, units, >= 1e-5
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const;  ///< units in front, >= 0.001
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const;   ///< units in front, > near
    void SetFarClipPlane(float d) { far_ = d; }
    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float a);
    void ResetAspect() { aspectSet_ = false; }
    float depth() const { return depth_; }  ///< drawing order: lower first
    void SetDepth(float d) { depth_ = d; }
    std::uint32_t cullingMask() const { return cullingMask_; }  ///< bit n set: draws layer n
    void SetCullingMask(std::uint32_t m) { cullingMask_ = m; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }

    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;
    Matrix4 projectionMatrix() const;
    // Planes of what this camera can see.
    Frustum frustum() const;
    // Whether a layer is drawn by this camera (layers outside 0..31 are not).
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask_ >> layer) & 1u); }

    // A point exactly in the camera's plane (z 0 in perspective) maps as if it were a hair in front.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point: away from the camera's position in perspective,
    // along the forward axis in orthographic views.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Camera>& t);

private:
    friend class RenderRegistry;
    void Unregister();

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float aspect_ = 1.0f;
    bool aspectSet_ = false;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    RenderRegistry* registry_ = nullptr;
};

}  // namespace Engine
