#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the behaviour-tree component, the tree asset and the engine's variable types.
void RegisterBehaviourComponents(ComponentRegistry& registry);

}  // namespace Engine
