#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The converter classes that templates may name.
void RegisterResourcesConvertersComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
