/*
 * Keeps one process-wide map from names to controllers; Get fills it from JSON files on demand and
 * Register fills it directly.
 */
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/scene/AssetFile.h"

#include <map>
#include "KelpPaths.h"

namespace Engine {
namespace {

struct LibraryState {
    std::string folder = KELP_ASSETS_DIR "/animators";
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Get(std::string_view name, std::string& error) {
    LibraryState& s = state();
    // A hit leaves `error` untouched. The folder is not part of the key, so after SetFolder a name
    // already held still gives the old controller until Clear.
    if (auto it = s.controllers.find(name); it != s.controllers.end()) return it->second;
    std::string path;
    const auto j = ReadAssetJson(s.folder, name, "animator controller", false, path, error);
    if (!j) return nullptr;
    std::string why;
    auto c = AnimatorController::FromJson(*j, std::string(name), why);
    if (!c) {
        error = path + ": " + why;
        return nullptr;
    }
    // Only successes are stored, so a failed name is read again on the next call.
    s.controllers.emplace(std::string(name), c);
    return c;
}

void AnimatorControllerLibrary::Register(std::string name, std::shared_ptr<const AnimatorController> controller) {
    // Replaces an earlier entry; whoever shares the old controller keeps it alive.
    state().controllers.insert_or_assign(std::move(name), std::move(controller));
}

void AnimatorControllerLibrary::SetFolder(std::string folder) { state().folder = std::move(folder); }

const std::string& AnimatorControllerLibrary::folder() { return state().folder; }

void AnimatorControllerLibrary::Clear() { state().controllers.clear(); }

}  // namespace Engine
