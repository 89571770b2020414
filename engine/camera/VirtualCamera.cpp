#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

VirtualCamera::~VirtualCamera() { Unregister(); }

void VirtualCamera::SetPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    if (registry_) registry_->Touch(*this);
}

CameraState VirtualCamera::ComputeState() {
    Transform& own = transform();
    CameraState s;
    s.lens = lens_;
    s.position = follow_ ? follow_->position() + followOffset_ : own.position();
    s.rotation = own.rotation();
    if (lookAt_) {
        const Vector3 dir = lookAt_->position() - s.position;
        if (glm::dot(dir, dir) > Math::Epsilon * Math::Epsilon) s.rotation = Math::LookRotation(dir, Math::Up);
    }
    if (follow_ || lookAt_) own.SetPositionAndRotation(s.position, s.rotation);
    for (CameraOffset* extra : gameObject().GetComponents<CameraOffset>())
        if (extra->enabled()) s.position += s.rotation * extra->offset();
    return s;
}

void VirtualCamera::OnEnable() {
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
        .Field("lens", &VirtualCamera::lens_);
}

}  // namespace Engine
