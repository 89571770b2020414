#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/DataError.h"
#include "engine/scene/HierarchyData.h"

namespace Engine {

class World;
class ComponentRegistry;
class DataAsset;

enum class AssetKind { Scene, Template, Data };

// One world's view of the data files: where they are, the prepared scenes and templates and the
// loaded data assets (each parsed once), and the first data error of the run.
class AssetDatabase {
public:
    explicit AssetDatabase(World& world);
    static AssetDatabase& Of(World& world);

    // Folders searched in order, each holding scenes/, templates/ and data/. By default the
    // project's assets folder.
    const std::vector<std::string>& roots() const { return roots_; }
    void SetRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }
    void AddRoot(std::string root) { roots_.insert(roots_.begin(), std::move(root)); }
    // A file given as text (tests); it hides a file of the same kind and name.
    void AddSource(AssetKind kind, std::string name, std::string text);

    const ComponentRegistry& registry() const { return *registry_; }
    void SetRegistry(const ComponentRegistry* registry);

    // Whether a file of that kind and name exists (and the name is a plain file name).
    bool Exists(AssetKind kind, std::string_view name) const;
    // Where the file is ("" when it does not exist).
    std::string PathOf(AssetKind kind, std::string_view name) const;

    // Loads go through the caches; on a fault they return null and fill `error` (not reported).
    std::shared_ptr<const HierarchyData> LoadTemplate(std::string_view name, DataError* error);
    std::shared_ptr<const HierarchyData> LoadScene(std::string_view name, DataError* error);
    std::shared_ptr<DataAsset> LoadAsset(std::type_index type, std::string_view name, DataError* error);
    // A scene or template from text that is no named file (fixtures). Not cached.
    std::shared_ptr<const HierarchyData> PrepareText(std::string_view text, HierarchyData::Kind kind,
                                                     std::string name, std::string label, DataError* error);
    void ClearCache();
    // Whether the scene or template is being prepared (it names itself, maybe through others).
    bool IsPreparing(AssetKind kind, std::string_view name) const;

    // A data error stops the game: every one is logged, the first is kept for the app.
    void Report(const DataError& error);
    const std::optional<DataError>& error() const { return error_; }
    void ClearError() { error_.reset(); }

    // A name is a plain file name: no folders, no leading dot.
    static bool IsValidName(std::string_view name);

private:
    bool ReadSource(AssetKind kind, std::string_view name, std::string& text, std::string& label,
                    DataError* error) const;
    std::shared_ptr<const HierarchyData> LoadHierarchy(AssetKind kind, std::string_view name, DataError* error);

    World& world_;
    const ComponentRegistry* registry_;
    std::vector<std::string> roots_;
    std::unordered_map<std::string, std::string> sources_[3];
    std::unordered_map<std::string, std::shared_ptr<HierarchyData>> hierarchies_[2];
    std::unordered_set<std::string> preparing_[2];
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> assets_;
    std::unordered_set<std::string> loadingAssets_;
    std::optional<DataError> error_;
};

}  // namespace Engine
