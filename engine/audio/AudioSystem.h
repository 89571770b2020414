#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace Engine {

class World;
class AudioSource;

// Per-world audio: advances every enabled source on the real frame clock at the start of each
// frame, and feeds an SDL2 output device when the application opens one. Without a device
// (headless runs and tests) every source keeps its timing and nothing is heard.
class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0 to 1
    bool paused() const { return paused_; }
    void SetPaused(bool paused);

    // Opens the default output device; false, with a warning, when none opens. Opt-in: only the
    // windowed application calls it.
    bool OpenOutput();
    void CloseOutput();
    bool outputOpen() const { return device_ != 0; }
    AudioMixer& mixer() { return mixer_; }

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    // Frame step 1: advances every source by `dt` real seconds, then feeds the mixer.
    void Advance(double dt);

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void Compact();

    World& world_;
    int phaseId_ = 0;
    AudioMixer mixer_;
    std::uint32_t device_ = 0;  // SDL audio device id, 0 when closed
    bool ownsSubsystem_ = false;
    float volume_ = 1;
    bool paused_ = false;
    std::vector<AudioSource*> sources_;
    bool dirty_ = false;
    int walking_ = 0;
};

}  // namespace Engine
