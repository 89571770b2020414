#pragma once
#include "framework/audio/AudioCase.h"

namespace Orvane {

// A source handed out for one user's exclusive use; with `autoRelease` it returns to the
// controller once its clip ends.
class AudioCaseCustom final : public AudioCase {
public:
    AudioCaseCustom(std::shared_ptr<const Engine::AudioClip> clip, Engine::AudioSource* source, AudioType type,
                    bool autoRelease)
        : AudioCase(std::move(clip), source, type), autoRelease(autoRelease) {}

    bool autoRelease;
};

}  // namespace Orvane
