#pragma once
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "progression/camera/CameraType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// One virtual camera of the rig with its type.
struct VirtualCameraCase {
    CameraType cameraType = CameraType::Main;
    Engine::Handle<Engine::VirtualCamera> virtualCamera;
    bool smartOffset = false;  // the rig copies CameraOffset into the offset extension every frame
    Engine::Handle<Engine::CameraOffset> mainCameraOffset;  // the camera's offset extension, found on start

    // Finds the offset extension on the virtual camera's object.
    void Init();
    // Written by the player while it walks where the view must shift.
    const Engine::Vector3& CameraOffset() const { return cameraOffset; }
    void SetCameraOffset(const Engine::Vector3& offset) { cameraOffset = offset; }

    static void Reflect(Engine::TypeBuilder<VirtualCameraCase>& t);

private:
    Engine::Vector3 cameraOffset{0.0f};
};

}  // namespace Orvane::Kelporia
