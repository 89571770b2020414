/*
 * Keeps one process-wide cache of clips by name. Get looks there first and turns to the sound
 * folder only on a miss, so a registered clip wins over a file of the same name and skips the name
 * check. A failed load is not cached, so the next Get tries the file again.
 */
#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/AssetNames.h"

#include <map>
#include "KelpPaths.h"

namespace Engine {
namespace {

struct LibraryState {
    std::string folder = KELP_ASSETS_DIR "/sounds";
    // The transparent comparison lets Get search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name, std::string& error) {
    LibraryState& s = state();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    if (!IsSafeRelativeAssetName(name)) {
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

// Drops only the library's references; clips held elsewhere live on.
void AudioClipLibrary::Clear() { state().clips.clear(); }

}  // namespace Engine
