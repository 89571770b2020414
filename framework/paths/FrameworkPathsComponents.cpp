/*
 * Registers the path asset and its components by name through one chained call.
 */
#include "framework/paths/FrameworkPathsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/paths/GeneratedPath.h"
#include "framework/paths/PathController.h"
#include "framework/paths/PathMeshGenerator2D.h"
#include "framework/paths/PathMeshGenerator3D.h"

namespace Orvane {

void RegisterFrameworkPathsComponents(Engine::ComponentRegistry& registry) {
    // These strings must match the type names in scene data; renaming a class need not change
    // them.
    registry.Register<GeneratedPath>("GeneratedPath")
        .Register<PathMeshGenerator2D>("PathMeshGenerator2D")
        .Register<PathMeshGenerator3D>("PathMeshGenerator3D")
        .Register<PathController>("PathController");
}

}  // namespace Orvane
