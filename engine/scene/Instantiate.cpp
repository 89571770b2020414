/*
 * Makes copies along two paths: from a template's prepared data, or from a live object. The public
 * overloads only choose the path and whether a placement is given. On both paths the copy is named
 * and placed before ActivateBuilt, so activation already finds the final name and position.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/HierarchyBuilder.h"
#include "engine/scene/HierarchyData.h"

namespace Engine {
namespace {

World& WorldOf(Transform* parent) { return parent ? parent->gameObject().world() : World::current(); }

GameObject* BuildTemplate(const TemplateRef& templ, Transform* parent, const Vector3* position,
                          const Quaternion* rotation) {
    World& world = WorldOf(parent);
    if (templ.empty()) {
        Debug::LogError("Instantiate was given no template.");
        return nullptr;
    }
    auto data = templ.Resolve();
    // Resolve has already reported why the template could not be loaded.
    if (!data) return nullptr;
    AssetDatabase& db = AssetDatabase::Of(world);
    std::vector<GameObject*> roots = HierarchyBuilder::Build(world, *data, parent, db.registry(), &db);
    if (roots.empty()) return nullptr;
    GameObject* root = roots.front();
    root->SetName(data->name + "(Clone)");
    // Callers pass both pointers or neither, so testing position covers rotation too.
    if (position) root->transform().SetPositionAndRotation(*position, *rotation);
    world.ActivateBuilt(roots);
    return root;
}

GameObject* CloneLive(const GameObject* original, Transform* parent, const Vector3* position,
                      const Quaternion* rotation) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("Instantiate was given no object to copy.");
        return nullptr;
    }
    // The world comes from the original here, not from the parent as it does for templates.
    World& world = original->world();
    AssetDatabase& db = AssetDatabase::Of(world);
    GameObject* root = HierarchyBuilder::Clone(world, *original, parent, db.registry());
    root->SetName(original->name() + "(Clone)");
    // Without a parent or a given placement, the original's world placement is used, since its
    // local values leave out what its own parent adds. An original at local (1, 0, 0) under an
    // unrotated, unscaled parent at (5, 0, 0) is copied to (6, 0, 0).
    if (position) root->transform().SetPositionAndRotation(*position, *rotation);
    else if (!parent) root->transform().SetPositionAndRotation(original->transform().position(), original->transform().rotation());
    world.ActivateBuilt({root});
    return root;
}

}  // namespace

GameObject* Instantiate(const TemplateRef& templ, Transform* parent) {
    return BuildTemplate(templ, parent, nullptr, nullptr);
}

GameObject* Instantiate(const TemplateRef& templ, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return BuildTemplate(templ, parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return CloneLive(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return CloneLive(original, parent, &position, &rotation);
}

}  // namespace Engine
