#pragma once
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetNames.h"

namespace Engine {

// Reads the data asset <folder>/<name>.json of a kind ("mesh", "motion", ...), for the libraries
// that load their assets by name on first use. The name must stay inside the folder; `comments`
// lets the file hold // and /* */ comments. Without a result, `error` says what is wrong, naming
// the file once there is one; `path` is the file, for the caller's own errors about its content.
inline std::optional<nlohmann::json> ReadAssetJson(const std::string& folder, std::string_view name,
                                                   std::string_view kind, bool comments, std::string& path,
                                                   std::string& error) {
    if (!IsSafeRelativeAssetName(name)) {
        error = "'" + std::string(name) + "' is not a valid " + std::string(kind) + " name";
        return std::nullopt;
    }
    path = folder + "/" + std::string(name) + ".json";
    std::ifstream in(path);
    if (!in) {
        error = path + ": file not found";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in, nullptr, true, comments);
    } catch (const nlohmann::json::parse_error& e) {
        error = path + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace Engine
