#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldContext.h"

namespace Engine {

class AssetDatabase;
class FieldInfo;
struct TypeInfo;

// A scene or template file, parsed and checked once, in the form copies are built from:
// objects in file order (parents before children) with their components' types resolved and
// their field values located. Building never fails on the file's content.
class HierarchyData {
public:
    struct ComponentEntry {
        const TypeInfo* type = nullptr;
        std::string id;  // "" when the file gives none
        bool enabled = true;
        std::vector<std::pair<const FieldInfo*, const Json*>> fields;
    };
    struct ObjectEntry {
        std::string id;
        std::string name;
        std::string path;  // names from the file's root, for messages
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        int parent = -1;  // index in objects, -1 for a root
        std::vector<ComponentEntry> components;
        // A placed template: the copy's root stands for this entry (name, placement and
        // active flag come from the entry when it gives them).
        std::shared_ptr<const HierarchyData> templ;
        bool hasName = false, hasPosition = false, hasRotation = false, hasScale = false, hasActive = false;
        bool hasTag = false, hasLayer = false;
        // Component types of the object (of the template's root for a placed template).
        std::vector<const TypeInfo*> componentTypes;
    };

    enum class Kind { Scene, Template };

    // Parses and checks `text`. `label` names the file in messages; `name` is the scene or
    // template name. Throws DataException.
    static void Prepare(HierarchyData& out, std::string_view text, Kind kind, std::string name, std::string label,
                        const ComponentRegistry& registry, AssetDatabase* assets);

    Kind kind = Kind::Scene;
    std::string name;
    std::string file;
    std::vector<ObjectEntry> objects;
    std::vector<int> roots;
    bool hasReferences = false;  // some field names an id
    // Object index and component index (-1: the object) of every id.
    std::unordered_map<std::string, std::pair<int, int>> idIndex;

private:
    friend class HierarchyBuilder;
    Json doc_;  // owns the values that `fields` point to
};

}  // namespace Engine
