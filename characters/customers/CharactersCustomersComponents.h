#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The customer classes that templates may name.
void RegisterCharactersCustomersComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
