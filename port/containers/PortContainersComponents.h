/*
 * Declares the container components' registration; a forward declaration of the registry suffices.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterPortContainersComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
