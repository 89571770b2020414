#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the camera rig's classes (VirtualCamera, CameraOffset, CameraBrain, the blend
// settings asset CameraBlendSettings) and the blend styles for data files.
void RegisterCameraComponents(ComponentRegistry& registry);

}  // namespace Engine
