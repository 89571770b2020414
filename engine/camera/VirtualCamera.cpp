/*
 * Works out where a camera stands and looks, and keeps it registered while it is live.
 * ComputeState finds the position first, because the aim depends on it, then stores the pose on
 * the object and adds the offsets to the returned state only.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

// The registry holds a plain pointer, so the entry must go before the camera does. After OnDisable
// this finds no registry and does nothing.
VirtualCamera::~VirtualCamera() { Unregister(); }

void VirtualCamera::SetPriority(int priority) {
    // Setting the same priority again does not make the camera the newest among its equals.
    if (priority == priority_) return;
    priority_ = priority;
    if (registry_) registry_->Touch(*this);
}

namespace {

// The share of the way covered in `dt` by a damping that leaves 1% of it after `damping` seconds.
float DampedShare(float damping, float dt) {
    // Also keeps a damping of zero out of the division below.
    if (damping <= 0.0f) return 1.0f;
    // With damping 2 and dt 1 the share is 0.9; a second such step leaves 0.1 of the remaining
    // 0.1, which is the 1% due after 2 seconds.
    return 1.0f - std::exp(-4.6051702f * dt / damping);  // ln(100)
}

}  // namespace

CameraState VirtualCamera::ComputeState(float deltaTime) {
    Transform& own = transform();
    CameraState s;
    s.lens = lens_;
    const std::int64_t frame = gameObject().world().time().frameCount;
    if (follow_) {
        const Vector3 wanted = follow_->position() + followOffset_;
        s.position = wanted;
        // If the last state was computed in frame 41, frame 42 damps, a second call in frame 41
        // repeats the place, and frame 43 goes straight to the wanted one.
        if (lastFrame_ >= 0 && frame == lastFrame_ + 1 && deltaTime > 0.0f) {
            const Vector3 from = own.position();
            for (int axis = 0; axis < 3; ++axis)
                s.position[axis] = from[axis] + (wanted[axis] - from[axis]) * DampedShare(followDamping_[axis], deltaTime);
        } else if (lastFrame_ == frame) {
            s.position = own.position();  // asked twice in one frame: the same place
        }
    } else {
        s.position = own.position();
    }
    lastFrame_ = frame;
    s.rotation = own.rotation();
    if (lookAt_) {
        const Vector3 dir = lookAt_->position() + aimOffset_ - s.position;
        // A target at the camera's own position gives no direction to look in, so the object's
        // rotation stands.
        if (glm::dot(dir, dir) > Math::Epsilon * Math::Epsilon) s.rotation = Math::LookRotation(dir, Math::Up);
    }
    // The offsets must stay out of the stored pose: the next call starts from it, and a camera
    // with only a look-at target would drift by the offset on each call.
    if (follow_ || lookAt_) own.SetPositionAndRotation(s.position, s.rotation);
    for (CameraOffset* extra : gameObject().GetComponents<CameraOffset>())
        if (extra->enabled()) s.position += s.rotation * extra->offset();
    return s;
}

void VirtualCamera::OnEnable() {
    lastFrame_ = -1;
    if (registry_) return;
    registry_ = &gameObject().world().service<VirtualCameraRegistry>();
    registry_->Add(*this);
}

void VirtualCamera::OnDisable() { Unregister(); }

void VirtualCamera::Unregister() {
    if (!registry_) return;
    registry_->Remove(*this);
    registry_ = nullptr;
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority_)
        .Field("follow", &VirtualCamera::follow_)
        .Field("lookAt", &VirtualCamera::lookAt_)
        .Field("followOffset", &VirtualCamera::followOffset_)
        .Field("followDamping", &VirtualCamera::followDamping_)
        .Field("aimOffset", &VirtualCamera::aimOffset_)
        .Field("lens", &VirtualCamera::lens_);
}

}  // namespace Engine
