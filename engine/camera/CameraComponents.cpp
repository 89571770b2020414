/*
 * Ties the camera classes and the blend styles to the names that data files use for them.
 */
#include "engine/camera/CameraComponents.h"

#include "engine/camera/CameraBlendSettings.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterCameraComponents(ComponentRegistry& registry) {
    // The names of the three behaviours repeat what their TypeName() returns, so change both
    // together.
    registry.Register<VirtualCamera>("VirtualCamera")
        .Register<CameraOffset>("CameraOffset")
        .Register<CameraBrain>("CameraBrain")
        .Register<CameraBlendSettings>("CameraBlendSettings");
    // Data refers to a style by its string, so an enumerator can be renamed freely in code, while
    // changing a string breaks the files that hold it.
    registry.Enum<CameraBlendStyle>({{"Cut", CameraBlendStyle::Cut},
                                     {"EaseInOut", CameraBlendStyle::EaseInOut},
                                     {"EaseIn", CameraBlendStyle::EaseIn},
                                     {"EaseOut", CameraBlendStyle::EaseOut},
                                     {"HardIn", CameraBlendStyle::HardIn},
                                     {"HardOut", CameraBlendStyle::HardOut},
                                     {"Linear", CameraBlendStyle::Linear}});
}

}  // namespace Engine
