#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the grid view and its level cells, the map page and its tiles, the settings panel
// with its buttons and animations, and the small interface helpers for data files.
void RegisterMapComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
