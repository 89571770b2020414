/*
 * Keeps one process-wide map of motions by name and fills it from JSON files on demand. Get looks
 * in the map first, so a registered motion takes precedence over a file of the same name.
 */
#include "engine/animation/AnimationMotionLibrary.h"

#include <map>

#include "KelpPaths.h"
#include "engine/scene/AssetFile.h"

namespace Engine {
namespace {

struct LibraryState {
    std::string folder = KELP_ASSETS_DIR "/animations";
    // The transparent std::less<> lets Get search with a string_view without building a string.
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
    std::string path;
    const auto j = ReadAssetJson(s.folder, name, "motion", true, path, error);
    if (!j) return nullptr;
    std::string why;
    auto m = AnimationMotion::FromJson(*j, std::string(name), why);
    if (!m) {
        error = path + ": " + why;
        return nullptr;
    }
    // Failures return before this point, so a bad file is read again on the next Get.
    s.motions.emplace(std::string(name), m);
    return m;
}

void AnimationMotionLibrary::Register(std::string name, std::shared_ptr<const AnimationMotion> motion) {
    state().motions.insert_or_assign(std::move(name), std::move(motion));
}

// Motions already in the map stay; Clear makes them load from the new folder.
void AnimationMotionLibrary::SetFolder(std::string folder) { state().folder = std::move(folder); }

void AnimationMotionLibrary::Clear() { state().motions.clear(); }

}  // namespace Engine
