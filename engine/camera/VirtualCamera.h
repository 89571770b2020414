#pragma once
#include "engine/camera/CameraLens.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

class VirtualCameraRegistry;

// A camera the brain may show. While it is enabled on an active object it is live; the brain
// shows the live camera of the highest priority. It stands at its follow target plus
// `followOffset` (world axes), or where its object stands, and looks at its look-at target,
// or as its object is turned; enabled CameraOffset components on its object then shift the
// result along the camera's own axes.
class VirtualCamera : public Behaviour {
public:
    const char* TypeName() const override { return "VirtualCamera"; }
    ~VirtualCamera() override;

    int priority() const { return priority_; }
    // A change counts the camera as the newest among its new equals.
    void SetPriority(int priority);

    Transform* follow() const { return follow_.get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* lookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }
    const Vector3& followOffset() const { return followOffset_; }
    void SetFollowOffset(const Vector3& offset) { followOffset_ = offset; }
    const CameraLens& lens() const { return lens_; }
    void SetLens(const CameraLens& lens) { lens_ = lens; }

    // Live: enabled on an object active in the hierarchy.
    bool isLive() const { return registry_ != nullptr; }

    // The state it asks for now. Following and aiming also place its own object there (before
    // the offsets), so a camera without targets keeps the last place it was given.
    CameraState ComputeState();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<VirtualCamera>& t);

private:
    void Unregister();

    int priority_ = 10;
    Handle<Transform> follow_;
    Handle<Transform> lookAt_;
    Vector3 followOffset_{0.0f};
    CameraLens lens_;
    VirtualCameraRegistry* registry_ = nullptr;
};

}  // namespace Engine
