#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Kelporia {

// The item, storage, pile and flight classes that scenes, templates and data assets may name.
void RegisterResourceComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Kelporia
