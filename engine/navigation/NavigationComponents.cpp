/*
 * Adds four navigation component types to the component registry that the caller passes in, each
 * under a string equal to its class name, in one chain of Register calls.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshSurface>("NavMeshSurface")
        .Register<NavMeshModifier>("NavMeshModifier")
        .Register<NavMeshObstacle>("NavMeshObstacle")
        .Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace Engine
