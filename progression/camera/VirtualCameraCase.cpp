/*
 * Links a virtual camera to the offset extension on its own object and exposes the case's settings
 * to data files.
 */
#include "progression/camera/VirtualCameraCase.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void VirtualCameraCase::Init() {
    // An empty camera handle leaves mainCameraOffset unset, and CameraController::Update checks
    // for that.
    if (Engine::VirtualCamera* camera = virtualCamera.get())
        mainCameraOffset = camera->gameObject().GetComponent<Engine::CameraOffset>();
}

void VirtualCameraCase::Reflect(Engine::TypeBuilder<VirtualCameraCase>& t) {
    t.Field("cameraType", &VirtualCameraCase::cameraType)
        .Field("virtualCamera", &VirtualCameraCase::virtualCamera)
        .Field("smartOffset", &VirtualCameraCase::smartOffset);
}

}  // namespace Orvane::Kelporia
