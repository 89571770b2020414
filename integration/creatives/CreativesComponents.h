#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// Registers the capture tools for scene data: the creatives pointer, the skin preview cycler
// and the movement calculator.
void RegisterCreativesComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
