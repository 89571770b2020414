#pragma once
#include "engine/camera/CameraLens.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace Engine {

class VirtualCameraRegistry;

// A camera the brain may show. While it is enabled on an active object it is live; the brain
// shows the live camera of the highest priority. It stands at its follow target plus
// `followOffset` (world axes), reached with `followDamping`, or where its object stands, and
// looks at its look-at target plus `aimOffset`, or as its object is turned; enabled
// CameraOffset components on its object then shift the result along the camera's own axes.
class VirtualCamera : public Behaviour {
public:
    const char* TypeName() const override { return "VirtualCamera"; }
    ~VirtualCamera() override;

    int priority() const { return priority_; }
    // A change counts the camera as the newest among its new equals.
    void SetPriority(int priority);

    Transform* follow() const { return follow_.get(); }
    // A new target is taken at once, without damping from the old one.
    void SetFollow(Transform* target) {
        follow_ = target;
        lastFrame_ = -1;
    }
    Transform* lookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }
    const Vector3& followOffset() const { return followOffset_; }
    void SetFollowOffset(const Vector3& offset) { followOffset_ = offset; }
    // Seconds per world axis in which the camera covers all but 1% of the way to where its
    // follow target wants it; 0 follows rigidly.
    const Vector3& followDamping() const { return followDamping_; }
    void SetFollowDamping(const Vector3& damping) { followDamping_ = damping; }
    // Added to the look-at target's position (world axes): the point the camera aims at.
    const Vector3& aimOffset() const { return aimOffset_; }
    void SetAimOffset(const Vector3& offset) { aimOffset_ = offset; }
    const CameraLens& lens() const { return lens_; }
    void SetLens(const CameraLens& lens) { lens_ = lens; }

    // Live: enabled on an object active in the hierarchy.
    bool isLive() const { return registry_ != nullptr; }

    // The state it asks for now, `deltaTime` seconds after the last. Following and aiming also
    // place its own object there (before the offsets), so a camera without targets keeps the
    // last place it was given. Damping runs only from a state computed in the frame before: a
    // camera that just became live, or got a new target, starts where it wants to be.
    CameraState ComputeState(float deltaTime = 0.0f);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<VirtualCamera>& t);

private:
    void Unregister();

    int priority_ = 10;
    Handle<Transform> follow_;
    Handle<Transform> lookAt_;
    Vector3 followOffset_{0.0f};
    Vector3 followDamping_{0.0f};
    Vector3 aimOffset_{0.0f};
    std::int64_t lastFrame_ = -1;  // frame of the last computed state
    CameraLens lens_;
    VirtualCameraRegistry* registry_ = nullptr;
};

}  // namespace Engine
