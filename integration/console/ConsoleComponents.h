#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the developer console for scene data.
void RegisterConsoleComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
