#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// The currency classes that scene and asset data may name.
void RegisterFrameworkCurrenciesComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
