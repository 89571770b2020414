#include "engine/audio/AudioClipLibrary.h"

#include <map>

namespace Engine {
namespace {

struct LibraryState {
    std::string folder = KELP_ASSETS_DIR "/sounds";
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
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

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name, std::string& error) {
    LibraryState& s = state();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    if (!ValidName(name)) {
        error = "'" + std::string(name) + "' is not a valid audio clip name";
        return nullptr;
    }
    auto clip = AudioClip::LoadWav(s.folder + "/" + std::string(name) + ".wav", error, std::string(name));
    if (!clip) return nullptr;
    s.clips.emplace(std::string(name), clip);
    return clip;
}

void AudioClipLibrary::Register(std::string name, std::shared_ptr<const AudioClip> clip) {
    state().clips.insert_or_assign(std::move(name), std::move(clip));
}

void AudioClipLibrary::SetFolder(std::string folder) { state().folder = std::move(folder); }

void AudioClipLibrary::Clear() { state().clips.clear(); }

}  // namespace Engine
