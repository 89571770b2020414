/*
 * Registers FloatingJoystick under its own class name, so that the component registry can find it.
 */
#include "framework/input/FrameworkInputComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/input/FloatingJoystick.h"

namespace Orvane {

void RegisterFrameworkInputComponents(Engine::ComponentRegistry& registry) {
    registry.Register<FloatingJoystick>("FloatingJoystick");
}

}  // namespace Orvane
