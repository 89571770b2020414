#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/camera/CameraBlendSettings.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "progression/camera/VirtualCameraCase.h"

namespace Orvane::Kelporia {

// The rig on the main camera's object: the virtual cameras by type, which one is shown, and
// the target they all follow.
class CameraController : public Engine::Behaviour {
public:
    static constexpr int ACTIVE_CAMERA_PRIORITY = 100;
    static constexpr int UNACTIVE_CAMERA_PRIORITY = 0;

    const char* TypeName() const override { return "CameraController"; }

    Engine::Handle<Engine::CameraBrain> cameraBrain;
    CameraType firstCamera = CameraType::Main;  // shown on creation
    std::vector<VirtualCameraCase> virtualCameras;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static CameraController* Instance() { return cameraController.get(); }
    // Shows the camera of that type; nothing when it is shown already. A type without a
    // camera throws.
    static void EnableCamera(CameraType cameraType);
    // The camera of that type; a type without a camera throws.
    static VirtualCameraCase& GetCamera(CameraType cameraType);
    // A started rig has a camera of that type.
    static bool HasCamera(CameraType cameraType);
    // Null before the rig starts.
    static VirtualCameraCase* ActiveVirtualCamera();
    // Every virtual camera follows and looks at the target; the view cuts to it.
    static void SetMainTarget(Engine::Transform* target);
    static Engine::Transform* MainTarget() { return mainTarget.get(); }
    static const std::shared_ptr<Engine::CameraBlendSettings>& BlendSettings() { return blendSettings; }

    static void Reflect(Engine::TypeBuilder<CameraController>& t);

private:
    static inline Engine::Handle<CameraController> cameraController;
    static inline std::unordered_map<CameraType, std::size_t> virtualCamerasLink;
    static inline Engine::Handle<Engine::Transform> mainTarget;
    static inline std::shared_ptr<Engine::CameraBlendSettings> blendSettings;
    static inline int activeIndex = -1;  // index into virtualCameras; -1 before the first camera
};

}  // namespace Orvane::Kelporia
