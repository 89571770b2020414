#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The transfer zones that templates may name.
void RegisterResourcesZonesComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
