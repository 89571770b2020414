#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the component and data classes of the engine modules and game libraries that the
// game's data may name. Each library provides its own registration function, called here.
void RegisterGameModules(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
