#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The carried stacks that templates may name, and the carrier kinds.
void RegisterResourcesCarriedComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
