#pragma once
#include <memory>
#include <string>

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBlendSettings.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {

class Camera;
class VirtualCamera;

// Drives the rendered camera on its own object from the live virtual cameras. Every late
// update it takes the best live camera (VirtualCameraRegistry::Best); when that changes, it
// blends from what it showed to the new camera over the blend that the custom settings give
// for the pair (by the cameras' object names), or over `defaultBlend`. The first update after
// the brain is enabled cuts to the best camera without a blend.
class CameraBrain : public Behaviour {
public:
    const char* TypeName() const override { return "CameraBrain"; }

    // A blend in progress: the weight of `to` grows from 0 to 1 over `duration` seconds.
    struct Blend {
        std::string from;  // the outgoing camera's object name ("" for a frozen view)
        std::string to;
        float duration = 0;  ///< seconds
        float elapsed = 0;   ///< seconds, [0, duration)
    };

    CameraBlendDefinition defaultBlend;
    std::shared_ptr<CameraBlendSettings> customBlends;  // may be null
    bool ignoreTimeScale = false;  // blends advance with real frame time

    VirtualCamera* activeVirtualCamera() const { return active_.get(); }
    bool isBlending() const { return blending_; }
    // Null when no blend runs.
    const Blend* activeBlend() const { return blending_ ? &blend_ : nullptr; }
    // The state given to the camera by the last update.
    const CameraState& currentState() const { return output_; }
    // The blend the brain would use from one camera to another.
    CameraBlendDefinition BlendFor(const VirtualCamera* from, const VirtualCamera& to) const;

    // One update of `deltaTime` seconds now (the late update calls it with the frame's time).
    void UpdateNow(float deltaTime);

    void OnEnable() override;
    void LateUpdate() override;

    static void Reflect(TypeBuilder<CameraBrain>& t);

private:
    void Apply(const CameraState& state);

    Handle<VirtualCamera> active_;
    Handle<VirtualCamera> blendSource_;  // the outgoing camera while it lives
    CameraState blendSourceState_;       // its last state, or the frozen view a blend started from
    CameraBlendDefinition blendDefinition_;
    Blend blend_;
    bool blending_ = false;
    bool hasOutput_ = false;  // false until the first update after enabling
    CameraState output_;
};

}  // namespace Engine
