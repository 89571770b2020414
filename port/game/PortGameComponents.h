/*
 * Declares the game component registration, needing only a forward-declared registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterPortGameComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
