#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the service wrappers' init modules for data.
void RegisterServicesComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
