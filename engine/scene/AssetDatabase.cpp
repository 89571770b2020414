/*
 * Turns asset names into loaded data. Text comes from sources held in memory or else from JSON
 * files under the roots, through ReadSource; scenes and templates are then prepared as
 * hierarchies, data assets are read into instances of a registered type, and both are cached by
 * name. Names being loaded are kept in sets, which catch templates that contain themselves and let
 * data assets refer to each other in a ring. The load methods turn a DataException into a null
 * result and fill the optional `error`. Nothing here locks, so calls from several threads need
 * outside ordering.
 */
#include "engine/scene/AssetDatabase.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "KelpPaths.h"

namespace Engine {
namespace {

// The sub-folder of each root that holds this kind; labels of in-memory sources use it too.
const char* Folder(AssetKind kind) {
    switch (kind) {
        case AssetKind::Scene: return "scenes";
        case AssetKind::Template: return "templates";
        default: return "data";
    }
}

const char* KindWord(AssetKind kind) {
    switch (kind) {
        case AssetKind::Scene: return "scene";
        case AssetKind::Template: return "template";
        default: return "data asset";
    }
}

// Index into the per-kind arrays. Slots 0 and 1 are the hierarchies; slot 2, data assets, has its
// cache in assets_ and its names in progress in loadingAssets_.
int Slot(AssetKind kind) { return kind == AssetKind::Scene ? 0 : kind == AssetKind::Template ? 1 : 2; }

// Parses a data asset file: {"type": "Name", "fields": {...}}; "type" may be left out.
std::shared_ptr<DataAsset> ReadAssetFile(const std::string& text, const std::string& label, std::type_index wanted,
                                         const std::string& name, const ComponentRegistry& registry,
                                         AssetDatabase& db, const std::function<void(std::shared_ptr<DataAsset>)>& publish) {
    Json doc;
    try {
        // The two flags make bad syntax throw and let the file contain comments.
        doc = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // The library's message starts with a bracketed exception id; the text after "] " is what
        // helps the reader of the error.
        if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
        throw DataException(DataError::Make(label, "", "", "", what));
    }
    if (!doc.is_object()) throw DataException(DataError::Make(label, "", "", "", "expected an object with \"type\" and \"fields\""));
    const TypeInfo* type = nullptr;
    // Unknown keys are refused, so a misspelt "fields" is reported instead of quietly giving an
    // asset with its defaults.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields")
            throw DataException(DataError::Make(label, "", "", "", "unknown key \"" + it.key() + "\" (expected \"type\" and \"fields\")"));
    }
    // A type named in the file decides the class by itself; `wanted` counts only when the file
    // names none.
    if (auto it = doc.find("type"); it != doc.end()) {
        if (!it->is_string()) throw DataException(DataError::Make(label, "", "", "", "\"type\" must be a type name"));
        type = registry.Find(it->get<std::string>());
        if (!type || type->kind != TypeKind::DataAsset)
            throw DataException(DataError::Make(label, "", "", "", "unknown data asset type '" + it->get<std::string>() + "'"));
    } else {
        type = registry.Find(wanted);
        if (!type || type->kind != TypeKind::DataAsset)
            throw DataException(DataError::Make(label, "", "", "", "the file names no \"type\" and the requested class is not registered"));
    }
    std::shared_ptr<DataAsset> asset = type->createAsset();
    asset->SetName(name);
    // Must come before the fields are read: reading them may load assets that refer back to this
    // one, and they have to find it. Until then it has only its name and initial values.
    publish(asset);
    ReadContext ctx(registry, &db, label);
    ctx.component = type->name;
    ctx.validating = false;
    ctx.referencesAllowed = false;
    // Without "fields" the asset keeps the values it was created with.
    if (auto it = doc.find("fields"); it != doc.end()) type->fields->ReadObject(type->assetSelf(asset.get()), *it, ctx);
    return asset;
}

}  // namespace

AssetDatabase::AssetDatabase(World& world)
    : world_(world), registry_(&ComponentRegistry::Instance()), roots_{KELP_ASSETS_DIR} {}

AssetDatabase& AssetDatabase::Of(World& world) { return world.service<AssetDatabase>(); }

// Null goes back to the shared registry. The cache is dropped because its contents were built with
// the old registry's types. Only the pointer is kept, so the registry must outlive its use here.
void AssetDatabase::SetRegistry(const ComponentRegistry* registry) {
    registry_ = registry ? registry : &ComponentRegistry::Instance();
    ClearCache();
}

// Replaces the text and drops the cached result of that name, so the next load reads the new text.
// The erase has to come first, as `name` is moved from below.
void AssetDatabase::AddSource(AssetKind kind, std::string name, std::string text) {
    const int s = Slot(kind);
    if (s < 2) hierarchies_[s].erase(name);
    else assets_.erase(name);
    sources_[s][std::move(name)] = std::move(text);
}

// Keeps a name to a single file inside its folder: "town" and "a..b" pass, while "../town", "a/b"
// and "C:x" do not. The leading dot rules out "." and "..".
bool AssetDatabase::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

// The first root that has the file wins, so the order of roots_ is their priority. Empty means an
// invalid name or no such file.
std::string AssetDatabase::PathOf(AssetKind kind, std::string_view name) const {
    if (!IsValidName(name)) return {};
    for (const std::string& root : roots_) {
        std::filesystem::path p = std::filesystem::path(root) / Folder(kind) / (std::string(name) + ".json");
        std::error_code ec;
        // With the error code, a folder that cannot be examined counts as a miss instead of
        // throwing.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// Looks where ReadSource looks but does not parse, so a name that exists can still fail to load.
bool AssetDatabase::Exists(AssetKind kind, std::string_view name) const {
    if (!IsValidName(name)) return false;
    if (sources_[Slot(kind)].count(std::string(name))) return true;
    return !PathOf(kind, name).empty();
}

// Sets `text` and `label` only on success; on failure it fills `error` if there is one.
bool AssetDatabase::ReadSource(AssetKind kind, std::string_view name, std::string& text, std::string& label,
                               DataError* error) const {
    auto fail = [&](std::string where, std::string what) {
        if (error) *error = DataError::Make(std::move(where), "", "", "", std::move(what));
        return false;
    };
    const std::string n(name);
    if (!IsValidName(name)) return fail(KindWord(kind) + std::string(" '") + n + "'", "not a valid name (a plain file name is expected)");
    // Memory comes before disk, so an added source hides a file of the same name. Its label is
    // shaped like a path, for example "scenes/town.json".
    if (auto it = sources_[Slot(kind)].find(n); it != sources_[Slot(kind)].end()) {
        text = it->second;
        label = std::string(Folder(kind)) + "/" + n + ".json";
        return true;
    }
    std::string path = PathOf(kind, name);
    if (path.empty()) {
        // Names each folder tried: for a template and roots A and B, "A/templates, B/templates".
        std::string searched;
        for (auto& r : roots_) searched += (searched.empty() ? "" : ", ") + (std::filesystem::path(r) / Folder(kind)).string();
        return fail(std::string(KindWord(kind)) + " '" + n + "'",
                    "no file " + n + ".json in " + (searched.empty() ? std::string("any asset folder") : searched));
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // Catches a file that was found but could not be opened. An empty file passes and yields empty
    // text, which is left to the parser to refuse.
    if (!in && !in.eof()) return fail(path, "the file cannot be read");
    text = ss.str();
    label = path;
    return true;
}

// For scenes and templates only. Each name is prepared once and then shared as const data; a
// failure is not cached, so the next call tries again.
std::shared_ptr<const HierarchyData> AssetDatabase::LoadHierarchy(AssetKind kind, std::string_view name,
                                                                  DataError* error) {
    const int s = Slot(kind);
    const std::string n(name);
    if (auto it = hierarchies_[s].find(n); it != hierarchies_[s].end()) return it->second;
    std::string text, label;
    if (!ReadSource(kind, name, text, label, error)) return nullptr;
    // Prepare is handed this database and can come back here for nested templates. If a contains b
    // and b contains a, the second request for a finds its name still in the set and fails instead
    // of recursing without end.
    if (preparing_[s].count(n)) {
        if (error) *error = DataError::Make(label, "", "", "", std::string(KindWord(kind)) + " '" + n + "' contains itself");
        return nullptr;
    }
    auto data = std::make_shared<HierarchyData>();
    preparing_[s].insert(n);
    try {
        HierarchyData::Prepare(*data, text, kind == AssetKind::Scene ? HierarchyData::Kind::Scene : HierarchyData::Kind::Template,
                               n, label, *registry_, this);
    } catch (const DataException& e) {
        // The name must leave the set on failure as well, or later loads would be told that it
        // contains itself.
        preparing_[s].erase(n);
        if (error) *error = e.error;
        return nullptr;
    }
    preparing_[s].erase(n);
    // Stored only when Prepare has finished, so the cache holds complete hierarchies.
    hierarchies_[s][n] = data;
    return data;
}

std::shared_ptr<const HierarchyData> AssetDatabase::LoadTemplate(std::string_view name, DataError* error) {
    return LoadHierarchy(AssetKind::Template, name, error);
}

std::shared_ptr<const HierarchyData> AssetDatabase::LoadScene(std::string_view name, DataError* error) {
    return LoadHierarchy(AssetKind::Scene, name, error);
}

// Prepares text the caller already has. The result is not cached under `name`, so the same text
// given twice is parsed twice.
std::shared_ptr<const HierarchyData> AssetDatabase::PrepareText(std::string_view text, HierarchyData::Kind kind,
                                                                std::string name, std::string label, DataError* error) {
    auto data = std::make_shared<HierarchyData>();
    try {
        HierarchyData::Prepare(*data, text, kind, std::move(name), std::move(label), *registry_, this);
    } catch (const DataException& e) {
        if (error) *error = e.error;
        return nullptr;
    }
    return data;
}

// The cache is keyed by name alone, so on a hit `type` plays no part.
std::shared_ptr<DataAsset> AssetDatabase::LoadAsset(std::type_index type, std::string_view name, DataError* error) {
    const std::string n(name);
    if (auto it = assets_.find(n); it != assets_.end()) return it->second;
    std::string text, label;
    if (!ReadSource(AssetKind::Data, name, text, label, error)) return nullptr;
    // The instance is cached as soon as it exists, so assets that name each other in a ring
    // share their instances instead of loading without end.
    loadingAssets_.insert(n);
    try {
        // If a names b and b names a, a is published, b is loaded while a's fields are read, and
        // b's reference finds the same, still unfinished a in assets_.
        auto a = ReadAssetFile(text, label, type, n, *registry_, *this,
                               [&](std::shared_ptr<DataAsset> made) { assets_[n] = std::move(made); });
        loadingAssets_.erase(n);
        return a;
    } catch (const DataException& e) {
        loadingAssets_.erase(n);
        // Takes back the instance published before the failure; otherwise the next load would
        // return it half read.
        assets_.erase(n);
        if (error) *error = e.error;
        return nullptr;
    }
}

// True while a load of that name is still running. For a data asset this means the cached instance
// may not have all its fields yet.
bool AssetDatabase::IsPreparing(AssetKind kind, std::string_view name) const {
    const int s = Slot(kind);
    if (s == 2) return loadingAssets_.count(std::string(name)) > 0;
    return preparing_[s].count(std::string(name)) > 0;
}

// In-memory sources stay, and data already handed out lives on through its shared pointers.
void AssetDatabase::ClearCache() {
    for (auto& h : hierarchies_) h.clear();
    assets_.clear();
}

// Logs each error, but error_ keeps the first one it is given while it is set.
void AssetDatabase::Report(const DataError& error) {
    Debug::LogError(error.message);
    if (!error_) error_ = error;
}

}  // namespace Engine
