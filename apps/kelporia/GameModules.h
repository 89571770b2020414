#pragma once
#include <string>

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the component and data classes of the engine modules and game libraries that the
// game's data may name. Each library provides its own registration function, called here.
void RegisterGameModules(Engine::ComponentRegistry& registry);

// The main scene and the levels are reached only through the start-up scene "First" (its
// initialiser starts the services and the tween host, its loading screen loads "Game", which
// loads the saved level): for them it gives "First"; for any other scene nothing.
std::string StartUpSceneFor(const std::string& namedScene);

}  // namespace Orvane::Kelporia
