#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The in-game interface and floating-text classes that scene data may name.
void RegisterProgressionUiComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
