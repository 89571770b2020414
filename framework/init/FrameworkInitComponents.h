#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// Registers the start-up classes for data: the initialiser, the loading screen, the floating
// message, the project's init settings and the framework's init modules.
void RegisterInitComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
