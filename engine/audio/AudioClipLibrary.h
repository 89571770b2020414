#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Audio clips by name: "<folder>/<name>.wav", read once and shared. The folder is
// assets/sounds unless set otherwise. Main thread only.
class AudioClipLibrary {
public:
    // The clip called `name`, loading it on first use; null with `error` set when it cannot be read.
    static std::shared_ptr<const AudioClip> Get(std::string_view name, std::string& error);
    static void Register(std::string name, std::shared_ptr<const AudioClip> clip);
    static void SetFolder(std::string folder);
    static void Clear();
};

}  // namespace Engine
