#include "engine/animation/AnimationMotionLibrary.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "KelpPaths.h"
#include "engine/scene/AssetNames.h"

namespace Engine {
namespace {

struct LibraryState {
    std::string folder = KELP_ASSETS_DIR "/animations";
    std::map<std::string, std::shared_ptr<const AnimationMotion>, std::less<>> motions;
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

}  // namespace

std::shared_ptr<const AnimationMotion> AnimationMotionLibrary::Get(std::string_view name, std::string& error) {
    LibraryState& s = state();
    if (auto it = s.motions.find(name); it != s.motions.end()) return it->second;
    if (!IsSafeRelativeAssetName(name)) {
        error = "'" + std::string(name) + "' is not a valid motion name";
        return nullptr;
    }
    const std::string path = s.folder + "/" + std::string(name) + ".json";
    std::ifstream in(path);
    if (!in) {
        error = path + ": file not found";
        return nullptr;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        error = path + ": " + e.what();
        return nullptr;
    }
    std::string why;
    auto m = AnimationMotion::FromJson(j, std::string(name), why);
    if (!m) {
        error = path + ": " + why;
        return nullptr;
    }
    s.motions.emplace(std::string(name), m);
    return m;
}

void AnimationMotionLibrary::Register(std::string name, std::shared_ptr<const AnimationMotion> motion) {
    state().motions.insert_or_assign(std::move(name), std::move(motion));
}

void AnimationMotionLibrary::SetFolder(std::string folder) { state().folder = std::move(folder); }

void AnimationMotionLibrary::Clear() { state().motions.clear(); }

}  // namespace Engine
