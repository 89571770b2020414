#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane {

// The pool classes that scene data may name.
void RegisterFrameworkPoolComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
