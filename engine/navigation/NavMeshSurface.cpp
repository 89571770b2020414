/*
 * Turns the colliders and carving obstacles of a world into the geometry a navigation build takes,
 * and passes build requests on to NavMeshSystem. CollectSources reads live objects afresh on each
 * call and returns plain arrays, which a worker thread can use without touching the scene.
 * BuildNavMesh comes back with the outcome, while UpdateNavMesh only queues the work. Obstacles
 * never edit a mesh themselves; switching one on or off asks the system for a rebuild.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/Collider.h"

namespace Engine {

void NavMeshSurface::OnEnable() {}
void NavMeshSurface::OnDisable() {}

bool NavMeshSurface::BuildNavMesh() { return gameObject().world().service<NavMeshSystem>().BuildNow(this); }

void NavMeshSurface::UpdateNavMesh(std::function<void()> done) {
    gameObject().world().service<NavMeshSystem>().RequestBuild(this, std::move(done));
}

namespace {

// The nearest enabled modifier at or above the collider's object.
const NavMeshModifier* ModifierOf(const GameObject& go) {
    // Starts at the object itself, so its own modifier wins over a parent's. A disabled one is
    // passed over and the search goes on upwards.
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (auto* m = t->gameObject().GetComponent<NavMeshModifier>(); m && m->enabled()) return m;
    return nullptr;
}

}  // namespace

NavMeshSourceGeometry NavMeshSurface::CollectSources() const {
    NavMeshSourceGeometry geo;
    World& world = gameObject().world();
    std::vector<Collider*> colliders =
        collectChildrenOnly ? gameObject().GetComponentsInChildren<Collider>(false) : world.FindObjectsOfType<Collider>(false);
    for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
        int layer = c->gameObject().layer();
        // Layers index the bits of layerMask: mask 5 (binary 101) lets layers 0 and 2 through. The
        // range test comes first because shifting by a number outside 0 to 31 is undefined.
        if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        int area = defaultArea;
        if (const NavMeshModifier* m = ModifierOf(c->gameObject())) {
            if (m->ignoreFromBuild) continue;
            if (m->overrideArea) area = m->area;
        }
        WorldShape s = c->worldShape();
        if (s.kind == WorldShape::Kind::Box) {
            geo.AddBox(s.center, s.axis, s.halfExtents, area);
        } else {
            // Round shapes stand in as their bounding boxes.
            Bounds b = s.Aabb();
            const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            geo.AddBox(b.center, axes, b.extents, area);
        }
    }
    for (NavMeshObstacle* o : world.FindObjectsOfType<NavMeshObstacle>(false)) {
        if (!o->isActiveAndEnabled() || !o->carving) continue;
        const Transform& t = o->transform();
        Vector3 s = t.lossyScale();
        // Mirrored objects have a negative scale, and abs keeps the extents positive: size 2 at
        // scale -3 gives a half extent of 3.
        Vector3 half = glm::abs(o->size * s) * 0.5f;
        Quaternion r = t.rotation();
        const Vector3 axes[3] = {r * Vector3{1, 0, 0}, r * Vector3{0, 1, 0}, r * Vector3{0, 0, 1}};
        geo.AddBlocker(t.TransformPoint(o->center), axes, half);
    }
    return geo;
}

void NavMeshObstacle::OnEnable() {
    // Asks only when a mesh is already in place; a world without the navigation service is left
    // alone.
    if (auto* s = gameObject().world().findService<NavMeshSystem>(); s && s->mesh()) s->RequestRebuild();
}

void NavMeshObstacle::OnDisable() {
    if (auto* s = gameObject().world().findService<NavMeshSystem>(); s && s->mesh()) s->RequestRebuild();
}

}  // namespace Engine
