#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The purchase-zone classes that scene data may name.
void RegisterPortZonesComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
