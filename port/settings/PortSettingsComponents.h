#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The graphics tier's controller and window.
void RegisterPortSettingsComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
