/*
 * Declares the call that adds the ship components to a registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterPortShipsComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
