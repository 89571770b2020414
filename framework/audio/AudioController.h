#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/audio/AudioCase.h"
#include "framework/audio/AudioCaseCustom.h"
#include "framework/audio/AudioSettings.h"
#include "framework/audio/AudioType.h"

namespace Orvane {

// Plays music and sounds through a few sources on the initialiser's object at the player's
// stored volume, and keeps the player's vibration switch. Created once by its init module.
class AudioController {
public:
    static constexpr int AUDIO_SOURCES_AMOUNT = 4;
    // Below this stored volume the sound is off.
    static constexpr float MIN_AUDIBLE_VOLUME = 0.00005f;

    using Clip = std::shared_ptr<const Engine::AudioClip>;
    using Source = Engine::Handle<Engine::AudioSource>;

    void Init(std::shared_ptr<AudioSettings> settings, Engine::GameObject* targetObject);

    // The controller made by the init module, or null.
    static AudioController* Instance() { return audioController_.get(); }
    // Makes and initialises the one controller (the init module's step); a second is refused
    // by Init and dropped. Returns the controller in charge, or null.
    static AudioController* Create(std::shared_ptr<AudioSettings> settings, Engine::GameObject* targetObject);

    static void PlayRandomMusic();
    static void PlayMusic(const Clip& clip, float volumePercentage = 1.0f);
    static std::shared_ptr<AudioCase> PlaySmartMusic(const Clip& clip, float volumePercentage = 1.0f, float pitch = 1.0f);
    static void PlaySound(const Clip& clip, float volumePercentage = 1.0f, float pitch = 1.0f);
    static std::shared_ptr<AudioCase> PlaySmartSound(const Clip& clip, float volumePercentage = 1.0f, float pitch = 1.0f);

    static void StopSound(Engine::AudioSource* source, float fadeTime = 0);
    static void StopMusic(Engine::AudioSource* source, float fadeTime = 0);
    static void StopStream(const std::shared_ptr<AudioCase>& audioCase, float fadeTime = 0);

    static void ReleaseStreams();
    static void ReleaseMusic();
    static void ReleaseSounds();
    static void ReleaseCustomStreams();

    // A source nobody else plays through; a new one when none is free.
    static std::shared_ptr<AudioCaseCustom> GetCustomSource(bool autoRelease, AudioType audioType);
    static void ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime = 0);

    static void SetVolume(float volume);
    static float GetVolume() { return volume_; }
    static void SetVibrationState(bool vibrationState);
    static bool IsVibrationEnabled() { return vibrationState_; }
    static bool IsAudioModuleEnabled();
    static bool IsVibrationModuleEnabled();

    static const std::vector<Clip>& MusicAudioClips() { return musicAudioClips_; }
    static void SetMusicAudioClips(std::vector<Clip> clips) { musicAudioClips_ = std::move(clips); }
    static const Orvane::Sounds& Sounds() { return sounds_; }
    static const Orvane::Music& Music() { return music_; }
    static const Orvane::Vibrations& Vibrations() { return vibrations_; }

    static Engine::Event<float>& OnVolumeChanged() { return onVolumeChanged_; }
    static Engine::Event<bool>& OnVibrationChanged() { return onVibrationChanged_; }

    // The shared sources and those now playing, for checks.
    const std::vector<Source>& audioSources() const { return audioSources_; }
    const std::vector<Source>& activeSounds() const { return activeSounds_; }
    const std::vector<Source>& activeMusic() const { return activeMusic_; }
    const std::vector<Source>& customSources() const { return customSources_; }

    // Forgets the controller and its static state, as a new process would start.
    static void ResetStatics();

private:
    Engine::AudioSource* GetAudioSource();
    Engine::AudioSource* CreateAudioSourceObject(bool isCustom);
    static void SetSourceDefaultSettings(Engine::AudioSource& source, AudioType type);
    static void StopSource(Engine::AudioSource* source, float fadeTime, std::vector<Source>& active);
    static void Clear(Engine::AudioSource& source, std::vector<Source>& active);
    static bool Ready(const Clip& clip);

    Engine::Handle<Engine::GameObject> targetObject_;
    std::vector<Source> audioSources_;
    std::vector<Source> activeSounds_;
    std::vector<Source> activeMusic_;
    std::vector<Source> customSources_;
    std::vector<std::shared_ptr<AudioCaseCustom>> activeCustomSourcesCases_;

    static inline std::unique_ptr<AudioController> audioController_;
    static inline bool vibrationState_ = false;
    static inline float volume_ = 0;
    static inline std::vector<Clip> musicAudioClips_;
    static inline Orvane::Sounds sounds_;
    static inline Orvane::Music music_;
    static inline Orvane::Vibrations vibrations_;
    static inline Engine::Event<float> onVolumeChanged_;
    static inline Engine::Event<bool> onVibrationChanged_;
};

}  // namespace Orvane
