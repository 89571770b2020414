/*
 * Registers the engine's own classes by handing the registry to the physics module.
 */
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterPhysicsComponents(registry);
}

}  // namespace Engine
