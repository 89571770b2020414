/*
 * Keeps one rig's virtual cameras indexed by type and shows one of them by raising its priority
 * above the rest. Awake publishes the rig in static state and builds the index, and the static
 * methods then work through that state from anywhere. The index and activeIndex hold positions in
 * the rig's virtualCameras vector, so that vector must not be reordered or shortened while the rig
 * lives. Update feeds the active camera's offset to its extension each frame.
 */
#include "progression/camera/CameraController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/camera/TutorialCamera.h"

namespace Orvane::Kelporia {

void CameraController::Awake() {
    cameraController = this;
    blendSettings = cameraBrain ? cameraBrain->customBlends : nullptr;
    if (!blendSettings)
        Engine::Debug::LogError(
            "[Camera Controller]: Camera blender settings are missing! Create one before using the Camera Controller!");

    // The lookup state is static and can outlive a rig. Without activeIndex back at -1,
    // EnableCamera below could take the first camera for one already shown and skip it.
    virtualCamerasLink.clear();
    activeIndex = -1;
    for (std::size_t i = 0; i < virtualCameras.size(); ++i) {
        VirtualCameraCase& c = virtualCameras[i];
        c.Init();
        if (!virtualCamerasLink.emplace(c.cameraType, i).second)
            throw std::runtime_error("[Camera Controller]: two virtual cameras of type " +
                                     std::to_string(static_cast<int>(c.cameraType)));
        // Detached from its parent, so movement of the rig's object no longer carries the virtual
        // camera along.
        if (Engine::VirtualCamera* camera = c.virtualCamera.get()) camera->transform().SetParent(nullptr, true);
    }
    if (cameraBrain) cameraBrain->SetEnabled(false);  // until the rig has a target
    TutorialCamera::Init();
    EnableCamera(firstCamera);
}

void CameraController::Update() {
    VirtualCameraCase* active = ActiveVirtualCamera();
    if (active && active->smartOffset && active->mainCameraOffset)
        active->mainCameraOffset->SetOffset(active->CameraOffset());
}

void CameraController::OnDestroy() {
    // If another rig has registered itself since, the static state belongs to that one and must
    // survive this destruction.
    if (cameraController.get() != this) return;
    cameraController.reset();
    virtualCamerasLink.clear();
    activeIndex = -1;
}

VirtualCameraCase* CameraController::ActiveVirtualCamera() {
    CameraController* rig = cameraController.get();
    if (!rig || activeIndex < 0) return nullptr;
    return &rig->virtualCameras[static_cast<std::size_t>(activeIndex)];
}

VirtualCameraCase& CameraController::GetCamera(CameraType cameraType) {
    CameraController* rig = cameraController.get();
    auto it = virtualCamerasLink.find(cameraType);
    if (!rig || it == virtualCamerasLink.end())
        throw std::out_of_range("[Camera Controller]: no virtual camera of type " +
                                std::to_string(static_cast<int>(cameraType)) + " is registered");
    return rig->virtualCameras[it->second];
}

bool CameraController::HasCamera(CameraType cameraType) {
    return cameraController.get() && virtualCamerasLink.count(cameraType) > 0;
}

void CameraController::EnableCamera(CameraType cameraType) {
    VirtualCameraCase* active = ActiveVirtualCamera();
    if (active && active->cameraType == cameraType) return;
    // Looked up before any priority changes, so a type that throws leaves the current camera
    // shown.
    VirtualCameraCase& next = GetCamera(cameraType);
    for (VirtualCameraCase& c : cameraController->virtualCameras)
        if (c.virtualCamera) c.virtualCamera->SetPriority(UNACTIVE_CAMERA_PRIORITY);
    // All priorities were just lowered to 0; the chosen camera alone now gets 100, and the index
    // must name the same camera for Update.
    activeIndex = static_cast<int>(virtualCamerasLink.at(cameraType));
    if (next.virtualCamera) next.virtualCamera->SetPriority(ACTIVE_CAMERA_PRIORITY);
}

void CameraController::SetMainTarget(Engine::Transform* target) {
    // Stored even when no rig exists, so MainTarget still answers; the cameras themselves are
    // retargeted only by a call made with a rig present.
    mainTarget = target;
    CameraController* rig = cameraController.get();
    if (!rig) return;
    Engine::CameraBrain* brain = rig->cameraBrain.get();
    // The brain stays off while the cameras are retargeted and is moved to the target before it
    // comes back on. A null target skips the move, but the brain is enabled all the same.
    if (brain) brain->SetEnabled(false);
    for (VirtualCameraCase& c : rig->virtualCameras) {
        if (!c.virtualCamera) continue;
        c.virtualCamera->SetFollow(target);
        c.virtualCamera->SetLookAt(target);
    }
    if (brain) {
        if (target) brain->transform().SetPosition(target->position());
        brain->SetEnabled(true);
    }
}

void CameraController::Reflect(Engine::TypeBuilder<CameraController>& t) {
    t.Field("cameraBrain", &CameraController::cameraBrain)
        .Field("firstCamera", &CameraController::firstCamera)
        .Field("virtualCameras", &CameraController::virtualCameras);
}

}  // namespace Orvane::Kelporia
