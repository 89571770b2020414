/*
 * Carries the state that field code needs while values are read from or written to JSON. While
 * validating, ids are checked at once against a table of the file's ids; while building, they are
 * queued with their slots for the builder to resolve. Asset and template names go to the asset
 * database, and failed reads end in an exception that carries the file, object, component and
 * field path.
 */
#include "engine/scene/FieldContext.h"

#include <fmt/format.h>

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

ReadContext::ReadContext(const ComponentRegistry& r, AssetDatabase* a, std::string f)
    : registry(r), assets(a), file(std::move(f)) {}

// Index parts start with a bracket and join without a dot: "components", "[0]", "hp" gives
// components[0].hp.
std::string ReadContext::FieldPath() const {
    std::string p;
    for (const std::string& part : path_) {
        if (!p.empty() && part.front() != '[') p += '.';
        p += part;
    }
    return p;
}

void ReadContext::Fail(std::string_view what) const {
    throw DataException(DataError::Make(file, object, component, FieldPath(), std::string(what)));
}

// The number 7 and the text "7" both give the key 7, so they name the same id. Fractions, null and
// the empty text give false and leave `out` untouched.
bool ReadContext::IdText(const Json& id, std::string& out) {
    if (id.is_number_integer()) {
        out = id.is_number_unsigned() ? std::to_string(id.get<std::uint64_t>()) : std::to_string(id.get<std::int64_t>());
        return true;
    }
    if (id.is_string() && !id.get_ref<const std::string&>().empty()) {
        out = id.get<std::string>();
        return true;
    }
    return false;
}

void ReadContext::Reference(const Json& id, const ReferenceSlot& slot) {
    std::string key;
    if (!IdText(id, key)) Fail("expected an id (a whole number or a text) or null, got " + id.dump());
    if (!referencesAllowed) Fail("only scenes and templates can refer to objects by id");
    if (validating) {
        auto it = ids.find(key);
        if (it == ids.end()) Fail(fmt::format("no object or component with id {} in this file", key));
        if (!slot.accepts(it->second)) Fail(fmt::format("id {} is not {}", key, slot.expected));
        ++checkedReferences;
        return;
    }
    // This context holds no built objects, so the id waits with its slot until BuildEntries looks
    // it up in the data's idIndex.
    pending.push_back({slot, std::move(key)});
}

std::shared_ptr<DataAsset> ReadContext::LoadAsset(std::type_index type, const std::string& name) {
    if (!assets) Fail("data asset '" + name + "' cannot be loaded here");
    // A reference back to an asset that is still loading closes a ring: it does not own its
    // target (the cache does), so rings of assets are freed with the world.
    const bool backEdge = assets->IsPreparing(AssetKind::Data, name);
    DataError err;
    auto a = assets->LoadAsset(type, name, &err);
    if (!a) Fail(err.message);  // names the asset or its file
    // The aliasing constructor with an empty owner gives a pointer that tests as set but has a use
    // count of zero, so it must not be used after the cached asset is gone.
    if (backEdge) return std::shared_ptr<DataAsset>(std::shared_ptr<DataAsset>(), a.get());
    return a;
}

std::shared_ptr<const HierarchyData> ReadContext::LoadTemplate(const std::string& name, bool allowPending) {
    if (!assets) Fail("template '" + name + "' cannot be loaded here");
    if (allowPending && assets->IsPreparing(AssetKind::Template, name)) return nullptr;
    DataError err;
    auto t = assets->LoadTemplate(name, &err);
    if (!t) Fail(err.message);  // names the template or its file
    return t;
}

const std::vector<std::pair<std::string, std::int64_t>>* ReadContext::EnumNames(std::type_index type) const {
    return registry.FindEnum(type);
}

Json WriteContext::IdOf(const Object* target) const {
    if (!target) return nullptr;
    auto it = ids.find(target);
    return it == ids.end() ? Json(nullptr) : it->second;
}

const std::vector<std::pair<std::string, std::int64_t>>* WriteContext::EnumNames(std::type_index type) const {
    return registry ? registry->FindEnum(type) : nullptr;
}

}  // namespace Engine
