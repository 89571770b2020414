/*
 * Writes a hierarchy in two walks over the same tree. The first numbers every object and
 * registered component, and the second turns them into JSON using those numbers. All ids must
 * exist before any field is written, because a field may refer to something that comes later in
 * the walk.
 */
#include "engine/scene/HierarchyWriter.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {
namespace {

// Numbers run parent first: a root with two registered components and one child gets 1, its
// components 2 and 3, the child 4.
void AssignIds(const GameObject& go, const ComponentRegistry& registry, WriteContext& ctx, int& next) {
    ctx.ids[&go] = next++;
    // A transform is not written as a component, so a reference to it comes out as its object's
    // id.
    ctx.ids[&go.transform()] = ctx.ids[&go];
    for (Component* c : go.GetComponents<Component>())
        if (!dynamic_cast<Transform*>(c) && registry.Find(*c)) ctx.ids[c] = next++;
    for (Transform* child : go.transform().children()) AssignIds(child->gameObject(), registry, ctx, next);
}

Json WriteObject(const GameObject& go, const ComponentRegistry& registry, WriteContext& ctx) {
    Json j = Json::object();
    j["id"] = ctx.ids.at(&go);
    j["name"] = go.name();
    j["tag"] = go.tag();
    j["layer"] = go.layer();
    j["active"] = go.activeSelf();
    const Transform& t = go.transform();
    j["position"] = FieldCodec<Vector3>::Write(t.localPosition(), ctx);
    j["rotation"] = FieldCodec<Quaternion>::Write(t.localRotation(), ctx);
    j["scale"] = FieldCodec<Vector3>::Write(t.localScale(), ctx);
    Json comps = Json::array();
    for (Component* c : go.GetComponents<Component>()) {
        // The same components are skipped here as in AssignIds; one that got no id there would
        // make ids.at throw below.
        if (dynamic_cast<Transform*>(c)) continue;
        const TypeInfo* info = registry.Find(*c);
        if (!info) continue;
        Json cj = Json::object();
        cj["type"] = info->name;
        cj["id"] = ctx.ids.at(c);
        if (auto* b = dynamic_cast<Behaviour*>(c)) cj["enabled"] = b->enabled();
        cj["fields"] = info->fields->WriteObject(info->componentSelf(c), ctx);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* child : t.children()) children.push_back(WriteObject(child->gameObject(), registry, ctx));
    j["children"] = std::move(children);
    return j;
}

}  // namespace

Json HierarchyWriter::Write(const GameObject& root, const ComponentRegistry& registry) {
    WriteContext ctx;
    ctx.registry = &registry;
    int next = 1;
    AssignIds(root, registry, ctx, next);
    return WriteObject(root, registry, ctx);
}

}  // namespace Engine
