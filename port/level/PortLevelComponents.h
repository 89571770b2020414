/*
 * Declares the call that adds the level components to a registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterPortLevelComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
