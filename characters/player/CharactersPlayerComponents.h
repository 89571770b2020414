#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The player classes that scene data may name.
void RegisterCharactersPlayerComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
