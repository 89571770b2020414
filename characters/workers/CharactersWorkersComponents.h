#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The crew classes and worker kinds that templates may name.
void RegisterCharactersWorkersComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
