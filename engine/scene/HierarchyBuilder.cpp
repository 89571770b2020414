/*
 * Turns prepared data or a live object into new objects in a world, with activation suspended
 * throughout. Both ways work in two passes: first the objects and components are made, then the
 * field values are set, so that references can point anywhere in the new hierarchy. Building goes
 * through BuildEntries, which calls itself by way of BuildPlaced for templates placed inside the
 * data; cloning fills a map from originals to copies and hands it to the field copy. A build that
 * throws destroys what it made and returns no roots.
 */
#include "engine/scene/HierarchyBuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/HierarchyData.h"

namespace Engine {
namespace {

// Resumes activation in the destructor, so early returns and exceptions also leave the world's
// suspend and resume calls paired.
struct SuspendScope {
    explicit SuspendScope(World& w) : world(w) { world.SuspendActivation(); }
    ~SuspendScope() { world.ResumeActivation(); }
    World& world;
};

// Both lists use the entry's index in data.objects. The component list of a placed template stays
// empty, as its components belong to the nested build.
struct Built {
    std::vector<GameObject*> objects;               // per entry
    std::vector<std::vector<Component*>> components;  // per entry
};

void BuildEntries(World& world, const HierarchyData& data, Transform* parent, const ComponentRegistry& registry,
                  AssetDatabase* assets, std::vector<GameObject*>& roots);

// Builds the template with its own values first, then applies just the ones this entry wrote. If
// the entry gives a position but no scale, the scale of the template's root stays. A prepared
// template has exactly one root, which is why the front one is taken.
GameObject* BuildPlaced(World& world, const HierarchyData::ObjectEntry& e, Transform* parent,
                        const ComponentRegistry& registry, AssetDatabase* assets) {
    std::vector<GameObject*> troots;
    BuildEntries(world, *e.templ, parent, registry, assets, troots);
    GameObject* go = troots.front();
    if (e.hasName) go->SetName(e.name);
    if (e.hasTag) go->SetTag(e.tag);
    if (e.hasLayer) go->SetLayer(e.layer);
    Transform& t = go->transform();
    if (e.hasPosition) t.SetLocalPosition(e.position);
    if (e.hasRotation) t.SetLocalRotation(e.rotation);
    if (e.hasScale) t.SetLocalScale(e.scale);
    if (e.hasActive) go->SetActive(e.active);
    return go;
}

void BuildEntries(World& world, const HierarchyData& data, Transform* parent, const ComponentRegistry& registry,
                  AssetDatabase* assets, std::vector<GameObject*>& roots) {
    Built b;
    const std::size_t n = data.objects.size();
    b.objects.resize(n, nullptr);
    b.components.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& e = data.objects[i];
        // A parent's index is lower than its children's, so its object already exists here.
        // Entries without a parent go under the transform the caller passed in.
        Transform* p = e.parent >= 0 ? &b.objects[static_cast<std::size_t>(e.parent)]->transform() : parent;
        if (e.templ) {
            b.objects[i] = BuildPlaced(world, e, p, registry, assets);
            continue;
        }
        GameObject* go = world.CreateGameObject(e.name, p);
        b.objects[i] = go;
        go->SetTag(e.tag);
        go->SetLayer(e.layer);
        Transform& t = go->transform();
        t.SetLocalPosition(e.position);
        t.SetLocalRotation(e.rotation);
        t.SetLocalScale(e.scale);
        if (!e.active) go->SetActive(false);
        auto& comps = b.components[i];
        comps.reserve(e.components.size());
        for (const auto& ce : e.components) {
            std::unique_ptr<Component> c = ce.type->createComponent();
            // Taken before the move, because the component is still needed for its enabled state
            // and later for its fields and references.
            Component* raw = c.get();
            go->AttachComponent(std::move(c), ce.type->hookMask);
            if (!ce.enabled)
                if (auto* beh = dynamic_cast<Behaviour*>(raw)) beh->SetEnabled(false);
            comps.push_back(raw);
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        if (data.objects[i].parent < 0) roots.push_back(b.objects[i]);

    // Each call has its own context, so the ids in a nested template are resolved within that
    // template and cannot mix with those of the file placing it.
    ReadContext ctx(registry, assets, data.file);
    ctx.validating = false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& e = data.objects[i];
        for (std::size_t k = 0; k < e.components.size(); ++k) {
            const auto& ce = e.components[k];
            if (ce.fields.empty()) continue;
            ctx.object = e.path;
            ctx.component = ce.type->name;
            // The field code expects a pointer to the registered class, which need not be the same
            // address as the Component base.
            void* self = ce.type->componentSelf(b.components[i][k]);
            for (const auto& [field, value] : ce.fields) {
                ReadContext::Scope s(ctx, field->name());
                field->Read(self, *value, ctx);
            }
        }
    }
    // Runs after the field loop, which fills the pending list. An index pair of (2, -1) means
    // object 2 itself, and (2, 0) means its first component.
    for (const auto& ref : ctx.pending) {
        auto it = data.idIndex.find(ref.id);
        bool ok = false;
        if (it != data.idIndex.end()) {
            auto [oi, ci] = it->second;
            GameObject* go = b.objects[static_cast<std::size_t>(oi)];
            if (ci < 0) ok = ref.slot.assign(ref.slot.slot, go, nullptr);
            else ok = ref.slot.assign(ref.slot.slot, nullptr, b.components[static_cast<std::size_t>(oi)][static_cast<std::size_t>(ci)]);
        }
        // A reference that cannot be set is logged and the build goes on; it does not discard the
        // objects.
        if (!ok) Debug::LogError("{}: the reference to id {} could not be set", data.file, ref.id);
    }
}

// Copies the object, its components and its children depth first, but leaves the field values to
// the caller. The pairs list remembers which source and copy belong together for that later step.
GameObject* CloneObject(World& world, const GameObject& src, Transform* parent, const ComponentRegistry& registry,
                        CopyContext& map, std::vector<std::tuple<const TypeInfo*, Component*, Component*>>& pairs) {
    GameObject* go = world.CreateGameObject(src.name(), parent);
    go->SetTag(src.tag());
    go->SetLayer(src.layer());
    const Transform& st = src.transform();
    Transform& t = go->transform();
    t.SetLocalPosition(st.localPosition());
    t.SetLocalRotation(st.localRotation());
    t.SetLocalScale(st.localScale());
    if (!src.activeSelf()) go->SetActive(false);
    map.map[&src] = go;
    // The transform comes with the new object and is skipped in the loop below, so it is mapped
    // here; otherwise references to it would keep pointing at the original.
    map.map[&st] = &t;
    for (Component* c : src.GetComponents<Component>()) {
        if (dynamic_cast<Transform*>(c)) continue;
        const TypeInfo* info = registry.Find(*c);
        if (!info) {
            Debug::LogWarning("A copy of '{}' leaves out a component of a class not registered for data.", src.name());
            continue;
        }
        std::unique_ptr<Component> copy = info->createComponent();
        Component* raw = copy.get();
        go->AttachComponent(std::move(copy), info->hookMask);
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) dynamic_cast<Behaviour*>(raw)->SetEnabled(false);
        map.map[c] = raw;
        pairs.emplace_back(info, c, raw);
    }
    for (Transform* child : st.children()) {
        if (child->gameObject().IsDestroyPending()) continue;
        CloneObject(world, child->gameObject(), &t, registry, map, pairs);
    }
    return go;
}

}  // namespace

std::vector<GameObject*> HierarchyBuilder::Build(World& world, const HierarchyData& data, Transform* parent,
                                                 const ComponentRegistry& registry, AssetDatabase* assets) {
    std::vector<GameObject*> roots;
    SuspendScope suspend(world);
    // Marks where the new objects start in the world's list, so it must be read before anything is
    // built.
    const std::size_t firstNew = world.objects().size();
    // Nothing half-built stays behind: every object made so far goes.
    auto discard = [&] {
        const auto& all = world.objects();
        for (std::size_t i = firstNew; i < all.size(); ++i)
            if (all[i]) world.Destroy(all[i].get());
    };
    try {
        BuildEntries(world, data, parent, registry, assets, roots);
    } catch (const DataException& e) {
        if (assets) assets->Report(e.error);
        else Debug::LogError(e.error.message);
        discard();
        return {};
    } catch (const std::exception& e) {
        DataError err = DataError::Make(data.file, "", "", "", std::string("a component could not be made: ") + e.what());
        if (assets) assets->Report(err);
        else Debug::LogError(err.message);
        discard();
        return {};
    }
    return roots;
}

GameObject* HierarchyBuilder::Clone(World& world, const GameObject& original, Transform* parent,
                                    const ComponentRegistry& registry) {
    SuspendScope suspend(world);
    CopyContext map;
    std::vector<std::tuple<const TypeInfo*, Component*, Component*>> pairs;
    GameObject* root = CloneObject(world, original, parent, registry, map, pairs);
    // Remap returns the original for whatever is not in the map, so fields are copied only once
    // the whole hierarchy is in it. Copied earlier, a reference to a later sibling would stay on
    // the original.
    for (auto& [info, src, dst] : pairs) info->fields->CopyObject(info->componentSelf(src), info->componentSelf(dst), map);
    return root;
}

}  // namespace Engine
