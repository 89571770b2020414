#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioSystem;
template <class T>
class TypeBuilder;

// Plays clips on the real (unscaled) frame clock. Its timing holds with or without an output
// device: a clip plays for its length divided by the pitch, then the source stops (or wraps when
// looping). Sounds are two-dimensional. Disabling the source stops it.
class AudioSource final : public Behaviour {
public:
    ~AudioSource() override;
    const char* TypeName() const override { return "AudioSource"; }

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);  // stops what the source plays
    float volume() const { return volume_; }
    void SetVolume(float v);  // 0 to 1
    float pitch() const { return pitch_; }
    void SetPitch(float p);   // 0 to 3; 0 holds the sound in place
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool mute() const { return mute_; }
    void SetMute(bool v) { mute_ = v; }
    // Plays the clip whenever the source is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    // Starts the clip from its beginning (restarts it when playing). A disabled source or one
    // without a clip logs a warning and plays nothing.
    void Play();
    void Stop();  // also ends the one-shots
    void Pause();
    void UnPause();
    // Plays `clip` once at volume × volumeScale beside the main clip; Stop ends it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // The main clip or a one-shot is sounding (a paused clip is not).
    bool isPlaying() const;
    // Seconds into the main clip.
    double time() const { return main_.time; }
    void SetTime(double seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Advances by `dt` real seconds; the audio system calls it each frame.
    void Advance(double dt);
    // Pushes the source's sounds to the mixer (only while an output device is open).
    void SyncVoices();

    static void Reflect(TypeBuilder<AudioSource>& t);

private:
    friend class AudioSystem;
    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        double time = 0;         // seconds into the clip
        float volumeScale = 1;
        std::uint64_t voice = 0;  // mixer voice, 0 before it sounds
        bool active = false;
    };

    void End(Playback& p);
    bool Usable(const char* what);
    AudioSystem* system() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    Playback main_;
    std::vector<Playback> oneShots_;
    AudioSystem* system_ = nullptr;
    int slot_ = -1;
};

}  // namespace Engine
