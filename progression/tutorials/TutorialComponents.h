/*
 * Declares the call that adds the tutorial types to a component registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

void RegisterTutorialComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
