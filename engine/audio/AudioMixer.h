#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Mixes the voices that the audio system starts into stereo float frames. The main thread
// starts, changes and stops voices; the output device's thread calls Mix. Every call locks.
class AudioMixer {
public:
    explicit AudioMixer(int outputFrequency = 48000);

    void SetOutputFrequency(int hz);
    int outputFrequency() const;

    // Starts `clip` at `seconds` into it; returns the voice's id (never 0).
    std::uint64_t Start(std::shared_ptr<const AudioClip> clip, double seconds, float volume, float pitch, bool loop);
    // Updates a voice; unknown ids (voices that ended) are ignored.
    void Set(std::uint64_t id, float volume, float pitch, bool paused);
    void Stop(std::uint64_t id);
    void StopAll();
    void SetMasterVolume(float volume);  // 0 to 1
    void SetPaused(bool paused);         // silences every voice and holds its place

    // Writes `frames` stereo frames (2 floats each) to `out`, advancing every voice. A voice
    // that does not loop ends at its clip's end.
    void Mix(float* out, int frames);
    std::size_t voiceCount() const;

private:
    struct Voice {
        std::uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        double position;  // in clip frames
        float volume;
        float pitch;      // 0 to 3
        bool loop;
        bool paused;
    };

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::uint64_t nextId_ = 1;
    int outputFrequency_;
    float masterVolume_ = 1;
    bool paused_ = false;
};

}  // namespace Engine
