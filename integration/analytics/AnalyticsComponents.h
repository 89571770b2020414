#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the analytics classes for data (the gameplay-start reporter).
void RegisterAnalyticsComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
