/*
 * Registers three component types with the registry in one chained call, each under a text name
 * identical to its class name. Adding a component means adding another link to the chain.
 */
#include "port/containers/PortContainersComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/containers/CarAnimationHelper.h"
#include "port/containers/ContainerBehavior.h"
#include "port/containers/ContainersPierBehavior.h"

namespace Orvane::Kelporia {

void RegisterPortContainersComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ContainerBehavior>("ContainerBehavior")
        .Register<CarAnimationHelper>("CarAnimationHelper")
        .Register<ContainersPierBehavior>("ContainersPierBehavior");
}

}  // namespace Orvane::Kelporia
