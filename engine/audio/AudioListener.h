#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

// The ear of the scene (on the main camera). Sound is two-dimensional, so the listener's place
// does not matter; the global volume and pause belong to the current world's audio system.
class AudioListener final : public Behaviour {
public:
    const char* TypeName() const override { return "AudioListener"; }

    static float volume();             // 0 to 1, scales every source
    static void SetVolume(float volume);
    // While paused, no source sounds or advances; isPlaying stays as it was.
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace Engine
