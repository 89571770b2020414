#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the upgrade classes (every upgrade kind, UpgradesDatabase, UpgradesController, the
// UpgradesFloatingTextSettings asset) and the upgrade and crew types for data files.
void RegisterUpgradeComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
