#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The money stack and flying money classes that scene and asset data may name.
void RegisterResourcesMoneyComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
