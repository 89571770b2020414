#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The progression's data classes that data files may name.
void RegisterPortProgressionComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
