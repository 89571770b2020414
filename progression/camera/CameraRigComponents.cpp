/*
 * Makes the camera rig loadable from data by registering its component and the names of the camera
 * types.
 */
#include "progression/camera/CameraRigComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/camera/CameraController.h"

namespace Orvane::Kelporia {

void RegisterCameraRigComponents(Engine::ComponentRegistry& registry) {
    registry.Register<CameraController>("CameraController");
    // A camera type added to the enum needs its name here too before data can refer to it.
    registry.Enum<CameraType>({{"Main", CameraType::Main},
                               {"Tutorial", CameraType::Tutorial},
                               {"Entrance", CameraType::Entrance},
                               {"Fishing", CameraType::Fishing}});
}

}  // namespace Orvane::Kelporia
