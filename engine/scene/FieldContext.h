#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/DataError.h"

namespace Engine {

using Json = nlohmann::json;

class ComponentRegistry;
class AssetDatabase;
class DataAsset;
class HierarchyData;
class GameObject;
class Component;
class Object;
struct TypeInfo;

// What an id of the file being read stands for, as far as can be told before building.
struct ReferenceTarget {
    bool isObject = false;
    const TypeInfo* componentType = nullptr;                       // a component id
    const std::vector<const TypeInfo*>* objectComponents = nullptr;  // an object id
};

// A reference field waiting for its target: filled in once every object of the file exists.
struct ReferenceSlot {
    void* slot = nullptr;
    // Whether the target can be stored in this field (checked while preparing the file).
    bool (*accepts)(const ReferenceTarget& target) = nullptr;
    // Stores the target; exactly one of go and c is set. Returns false on a type mismatch.
    bool (*assign)(void* slot, GameObject* go, Component* c) = nullptr;
    const char* expected = "";  // type description for messages
};

// State of one read of field values. Fields are read twice: once to check the file while it is
// prepared (into scratch values, `validating`), then for every copy built from it.
class ReadContext {
public:
    ReadContext(const ComponentRegistry& registry, AssetDatabase* assets, std::string file);

    const ComponentRegistry& registry;
    AssetDatabase* assets;  // null: asset and template names cannot be resolved
    std::string file;
    std::string object;
    std::string component;
    bool validating = true;
    bool referencesAllowed = true;  // false for data assets, which have no ids

    // Reports a fault at the current file, object, component and field; never returns.
    [[noreturn]] void Fail(std::string_view what) const;
    std::string FieldPath() const;

    // Field path bookkeeping for messages ("bars[2].speed").
    class Scope {
    public:
        Scope(ReadContext& ctx, std::string_view name) : ctx_(ctx) { ctx_.path_.emplace_back(name); }
        Scope(ReadContext& ctx, std::size_t index) : ctx_(ctx) { ctx_.path_.push_back("[" + std::to_string(index) + "]"); }
        ~Scope() { ctx_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& ctx_;
    };

    // A reference by id inside the file. While validating the id must exist and fit the field.
    void Reference(const Json& id, const ReferenceSlot& slot);
    // Ids of the file, for validation: filled by the file reader.
    std::unordered_map<std::string, ReferenceTarget> ids;
    // Collected while building, resolved by the builder.
    struct PendingReference {
        ReferenceSlot slot;
        std::string id;
    };
    std::vector<PendingReference> pending;
    std::size_t checkedReferences = 0;  // ids checked while validating

    std::shared_ptr<DataAsset> LoadAsset(std::type_index type, const std::string& name);
    // A template by name. With `allowPending`, a template that is being prepared right now (a
    // ring of templates naming each other) gives null and is resolved when first used.
    std::shared_ptr<const HierarchyData> LoadTemplate(const std::string& name, bool allowPending = false);

    // Enum values by name (registered with ComponentRegistry::Enum); null when none.
    const std::vector<std::pair<std::string, std::int64_t>>* EnumNames(std::type_index type) const;

    // Ids are numbers or strings in the file; both are kept as text.
    static bool IdText(const Json& id, std::string& out);

private:
    std::vector<std::string> path_;
};

// State of one write of field values (a hierarchy back to data).
class WriteContext {
public:
    // Id of an object or component of the hierarchy being written; null when outside it.
    Json IdOf(const Object* target) const;
    std::unordered_map<const Object*, Json> ids;
    const ComponentRegistry* registry = nullptr;
    const std::vector<std::pair<std::string, std::int64_t>>* EnumNames(std::type_index type) const;
};

// State of one copy of a live hierarchy: references inside it are moved to the copies.
class CopyContext {
public:
    std::unordered_map<const Object*, Object*> map;
    Object* Remap(Object* original) const {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

}  // namespace Engine
