#include "engine/animation/AnimatorControllerLibrary.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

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

// Names are folder-relative: no absolute paths and no way out of the folder.
bool ValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Get(std::string_view name, std::string& error) {
    LibraryState& s = state();
    if (auto it = s.controllers.find(name); it != s.controllers.end()) return it->second;
    if (!ValidName(name)) {
        error = "'" + std::string(name) + "' is not a valid animator controller name";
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
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        error = path + ": " + e.what();
        return nullptr;
    }
    std::string why;
    auto c = AnimatorController::FromJson(j, std::string(name), why);
    if (!c) {
        error = path + ": " + why;
        return nullptr;
    }
    s.controllers.emplace(std::string(name), c);
    return c;
}

void AnimatorControllerLibrary::Register(std::string name, std::shared_ptr<const AnimatorController> controller) {
    state().controllers.insert_or_assign(std::move(name), std::move(controller));
}

void AnimatorControllerLibrary::SetFolder(std::string folder) { state().folder = std::move(folder); }

const std::string& AnimatorControllerLibrary::folder() { return state().folder; }

void AnimatorControllerLibrary::Clear() { state().controllers.clear(); }

}  // namespace Engine
