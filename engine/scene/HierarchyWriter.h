#pragma once
#include "engine/scene/FieldContext.h"

namespace Engine {

class GameObject;
class ComponentRegistry;

// Writes a live hierarchy in the template format (docs/data-format.md): every object and
// registered component gets an id, references inside the hierarchy write those ids and
// references outside it write null. Components of unregistered classes are left out.
class HierarchyWriter {
public:
    static Json Write(const GameObject& root, const ComponentRegistry& registry);
};

}  // namespace Engine
