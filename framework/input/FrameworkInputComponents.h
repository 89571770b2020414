#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// The joystick classes that scene data may name.
void RegisterFrameworkInputComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
