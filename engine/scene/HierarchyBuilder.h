#pragma once
#include <vector>

namespace Engine {

class World;
class GameObject;
class Transform;
class HierarchyData;
class ComponentRegistry;
class AssetDatabase;

// Makes objects from prepared data or from live objects. Every field, reference included, is
// set before the copy is activated; the caller activates the returned roots (World::ActivateBuilt).
class HierarchyBuilder {
public:
    // Copies of the data's roots, under `parent` (local placement from the data). Empty when a
    // component could not be made (the error is reported).
    static std::vector<GameObject*> Build(World& world, const HierarchyData& data, Transform* parent,
                                          const ComponentRegistry& registry, AssetDatabase* assets);
    // A copy of `original` and its children; references inside the copied hierarchy move to the
    // copies, others keep their targets. Components of unregistered classes are left out
    // (with a warning). The copy keeps the original's name.
    static GameObject* Clone(World& world, const GameObject& original, Transform* parent,
                             const ComponentRegistry& registry);
};

}  // namespace Engine
