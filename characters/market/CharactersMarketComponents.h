#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The market classes that scenes and templates may name.
void RegisterCharactersMarketComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
