#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the rig (CameraController) and the camera types for data files.
void RegisterCameraRigComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
