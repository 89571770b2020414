/*
 * Plays audio through a pool of sources on one object. Create installs the single controller, and
 * Init loads the settings and stored preferences before building the pool. A play call takes an
 * idle source, resets it, wraps it in an AudioCase and lists it as active; stop and release calls
 * silence sources and take them off that list. Custom sources have their own pool and are tracked
 * by their cases. Volume, vibration and clip lists are static, so they can be read without a
 * controller.
 */
#include "framework/audio/AudioController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/audio/PrefsSettings.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {
namespace {

// Callers treat null as a reason to return without acting; the error is already logged here.
AudioController* Live() {
    AudioController* c = AudioController::Instance();
    if (!c) Engine::Debug::LogError("[AudioController]: Audio controller is not initialized!");
    return c;
}

// Removes every entry for the source, because one that went idle and was reused can be listed more
// than once. Entries whose source is gone are dropped as well.
void Drop(std::vector<AudioController::Source>& list, const Engine::AudioSource* source) {
    std::erase_if(list, [source](const AudioController::Source& s) { return !s || s.get() == source; });
}

}  // namespace

AudioController* AudioController::Create(std::shared_ptr<AudioSettings> settings, Engine::GameObject* targetObject) {
    auto controller = std::make_unique<AudioController>();
    AudioController* raw = controller.get();
    if (audioController_) {
        raw->Init(std::move(settings), targetObject);  // refused and logged
        return audioController_.get();
    }
    audioController_ = std::move(controller);
    raw->Init(std::move(settings), targetObject);
    // Init sets targetObject_ only after its checks pass, so null here means it gave up. The
    // controller is then removed, so that Instance doesn't return one without sources.
    if (!raw->targetObject_) {
        audioController_.reset();
        return nullptr;
    }
    return raw;
}

void AudioController::Init(std::shared_ptr<AudioSettings> settings, Engine::GameObject* targetObject) {
    if (audioController_ && audioController_.get() != this) {
        Engine::Debug::Log("[Audio Controller]: Module already exists!");
        return;
    }
    if (!settings) {
        Engine::Debug::LogError(
            "[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on Audio Controller "
            "script.");
        return;
    }
    if (!targetObject) {
        Engine::Debug::LogError("[AudioController]: The object for the audio sources is missing!");
        return;
    }
    targetObject_ = targetObject;
    sounds_ = settings->Sounds();
    music_ = settings->Music();
    vibrations_ = settings->Vibrations();
    musicAudioClips_ = music_.Clips();

    vibrationState_ = PrefsSettings::GetBool(PrefsSettings::Key::Vibration);
    // Must be read before the sources are created below, since each new source takes its volume
    // from volume_.
    volume_ = PrefsSettings::GetFloat(PrefsSettings::Key::Volume);

    audioSources_.clear();
    activeSounds_.clear();
    activeMusic_.clear();
    customSources_.clear();
    activeCustomSourcesCases_.clear();
    for (int i = 0; i < AUDIO_SOURCES_AMOUNT; ++i) CreateAudioSourceObject(false);
}

// Adds the component to the target object and files it in one of the two pools; returns null if
// that object is gone. The Sound defaults are provisional, as the play calls and GetCustomSource
// reset the source again for its real type.
Engine::AudioSource* AudioController::CreateAudioSourceObject(bool isCustom) {
    Engine::GameObject* target = targetObject_.get();
    if (!target) return nullptr;
    Engine::AudioSource* source = target->AddComponent<Engine::AudioSource>();
    SetSourceDefaultSettings(*source, AudioType::Sound);
    (isCustom ? customSources_ : audioSources_).push_back(source);
    return source;
}

// A reused source still carries its last user's clip, pitch and loop flag, so this runs before
// every new use. Music loops; other types play once.
void AudioController::SetSourceDefaultSettings(Engine::AudioSource& source, AudioType type) {
    source.SetPlayOnAwake(false);
    source.SetClip(nullptr);
    source.SetVolume(volume_);
    source.SetLoop(type == AudioType::Music);
    source.SetPitch(1.0f);
    source.SetMute(false);
}

// Takes the first idle source. If all four initial ones are playing, a fifth is created and stays
// in the pool for later calls.
Engine::AudioSource* AudioController::GetAudioSource() {
    for (const Source& s : audioSources_)
        if (s && !s->isPlaying()) return s.get();
    return CreateAudioSourceObject(false);
}

// After true, the caller may dereference audioController_ without another check.
bool AudioController::Ready(const Clip& clip) {
    if (!clip) {
        Engine::Debug::LogError("[AudioController]: Audio clip is null");
        return false;
    }
    return Live() != nullptr;
}

void AudioController::PlayRandomMusic() {
    if (musicAudioClips_.empty()) return;
    // Relies on Range leaving out its upper bound: three clips give index 0, 1 or 2.
    PlayMusic(musicAudioClips_[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(musicAudioClips_.size())))]);
}

void AudioController::PlayMusic(const Clip& clip, float volumePercentage) {
    PlaySmartMusic(clip, volumePercentage, 1.0f);
}

// Starts the clip alongside any music already playing; nothing here stops the earlier track.
// Returns null if the clip, the controller or a source is missing.
std::shared_ptr<AudioCase> AudioController::PlaySmartMusic(const Clip& clip, float volumePercentage, float pitch) {
    if (!Ready(clip)) return nullptr;
    AudioController& c = *audioController_;
    Engine::AudioSource* source = c.GetAudioSource();
    if (!source) return nullptr;
    SetSourceDefaultSettings(*source, AudioType::Music);
    // Set after the defaults, which would overwrite it. volumePercentage is a factor, not a number
    // out of 100: a stored volume of 0.5 with 0.8 plays at 0.4.
    source->SetVolume(volume_ * volumePercentage);
    source->SetPitch(pitch);
    auto audioCase = std::make_shared<AudioCase>(clip, source, AudioType::Music);
    c.activeMusic_.push_back(source);
    audioCase->Play();
    return audioCase;
}

// The returned case is dropped at once, yet the sound goes on: the source belongs to the target
// object, and destroying a case doesn't stop it.
void AudioController::PlaySound(const Clip& clip, float volumePercentage, float pitch) {
    PlaySmartSound(clip, volumePercentage, pitch);
}

std::shared_ptr<AudioCase> AudioController::PlaySmartSound(const Clip& clip, float volumePercentage, float pitch) {
    if (!Ready(clip)) return nullptr;
    AudioController& c = *audioController_;
    Engine::AudioSource* source = c.GetAudioSource();
    if (!source) return nullptr;
    SetSourceDefaultSettings(*source, AudioType::Sound);
    source->SetVolume(volume_ * volumePercentage);
    source->SetPitch(pitch);
    auto audioCase = std::make_shared<AudioCase>(clip, source, AudioType::Sound);
    c.activeSounds_.push_back(source);
    audioCase->Play();
    return audioCase;
}

// The source stays in its pool; once stopped, GetAudioSource can hand it out again.
void AudioController::Clear(Engine::AudioSource& source, std::vector<Source>& active) {
    source.Stop();
    source.SetClip(nullptr);
    Drop(active, &source);
}

// Without a fade the source is cleared immediately. With one, it stays in the active list until
// the tween completes.
void AudioController::StopSource(Engine::AudioSource* source, float fadeTime, std::vector<Source>& active) {
    if (!source) return;
    if (fadeTime <= 0) {
        Clear(*source, active);
        return;
    }
    Source handle = source;
    std::vector<Source>* list = &active;  // a member list of the one controller
    AudioController* owner = audioController_.get();
    TweenExtensions::DOVolume(*source, 0.0f, fadeTime, true)->OnComplete([handle, list, owner] {
        // The list is a member of the controller, so the raw pointer may be used only while that
        // same controller is still in place. The handle covers a source destroyed during the fade.
        if (handle && audioController_.get() == owner) Clear(*handle, *list);
    });
}

void AudioController::StopSound(Engine::AudioSource* source, float fadeTime) {
    if (AudioController* c = Live()) StopSource(source, fadeTime, c->activeSounds_);
}

void AudioController::StopMusic(Engine::AudioSource* source, float fadeTime) {
    if (AudioController* c = Live()) StopSource(source, fadeTime, c->activeMusic_);
}

// The case's type picks the active list from which the source must be removed. A source that is
// already gone is ignored by StopSource.
void AudioController::StopStream(const std::shared_ptr<AudioCase>& audioCase, float fadeTime) {
    if (!audioCase) return;
    if (audioCase->type == AudioType::Music)
        StopMusic(audioCase->source.get(), fadeTime);
    else
        StopSound(audioCase->source.get(), fadeTime);
}

// Each call checks for the controller itself, so without one the error is logged three times.
void AudioController::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

void AudioController::ReleaseMusic() {
    AudioController* c = Live();
    if (!c) return;
    // Loops over a copy because Clear erases from activeMusic_, which would invalidate the loop's
    // iterators.
    for (const Source& s : std::vector<Source>(c->activeMusic_))
        if (s) Clear(*s, c->activeMusic_);
    // Still needed when every listed source is gone: Clear is then never called, and the dead
    // entries would remain.
    c->activeMusic_.clear();
}

void AudioController::ReleaseSounds() {
    AudioController* c = Live();
    if (!c) return;
    // Copied for the same reason as in ReleaseMusic.
    for (const Source& s : std::vector<Source>(c->activeSounds_))
        if (s) Clear(*s, c->activeSounds_);
    c->activeSounds_.clear();
}

// Clear isn't used here, since custom sources are tracked by case. The sources stay in
// customSources_, where GetCustomSource can find them again.
void AudioController::ReleaseCustomStreams() {
    AudioController* c = Live();
    if (!c) return;
    for (const auto& audioCase : c->activeCustomSourcesCases_) {
        if (Engine::AudioSource* s = audioCase->source.get()) {
            s->Stop();
            s->SetClip(nullptr);
        }
    }
    c->activeCustomSourcesCases_.clear();
}

std::shared_ptr<AudioCaseCustom> AudioController::GetCustomSource(bool autoRelease, AudioType audioType) {
    AudioController* c = Live();
    if (!c) return nullptr;
    // An auto-released case gives its source back once it has stopped playing.
    std::erase_if(c->activeCustomSourcesCases_, [](const std::shared_ptr<AudioCaseCustom>& a) {
        return !a->source || (a->autoRelease && !a->source->isPlaying());
    });
    Engine::AudioSource* source = nullptr;
    for (const Source& s : c->customSources_) {
        if (!s) continue;
        // A source counts as taken while a tracked case refers to it, even if it is silent.
        bool taken = std::any_of(c->activeCustomSourcesCases_.begin(), c->activeCustomSourcesCases_.end(),
                                 [&](const auto& a) { return a->source.get() == s.get(); });
        if (!taken) {
            source = s.get();
            break;
        }
    }
    if (!source) source = c->CreateAudioSourceObject(true);
    if (!source) return nullptr;
    SetSourceDefaultSettings(*source, audioType);
    // The case starts without a clip; the caller must set one on the source before Play is of use.
    auto audioCase = std::make_shared<AudioCaseCustom>(nullptr, source, audioType, autoRelease);
    c->activeCustomSourcesCases_.push_back(audioCase);
    return audioCase;
}

void AudioController::ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime) {
    AudioController* c = Live();
    if (!c || !audioCase) return;
    std::erase(c->activeCustomSourcesCases_, audioCase);
    Engine::AudioSource* source = audioCase->source.get();
    if (!source) return;
    if (fadeTime <= 0) {
        source->Stop();
        source->SetClip(nullptr);
        return;
    }
    // The callback keeps a handle, not the raw pointer, because the source may be destroyed before
    // the fade ends.
    Source handle = source;
    TweenExtensions::DOVolume(*source, 0.0f, fadeTime, true)->OnComplete([handle] {
        if (!handle) return;
        handle->Stop();
        handle->SetClip(nullptr);
    });
}

// Stores the value, updates the sources, then tells listeners, so a handler that calls GetVolume
// gets the new volume. Without a controller only the source step is skipped.
void AudioController::SetVolume(float volume) {
    volume_ = volume;
    PrefsSettings::SetFloat(PrefsSettings::Key::Volume, volume_);
    if (AudioController* c = audioController_.get()) {
        for (const Source& s : c->audioSources_)
            if (s) s->SetVolume(volume_);
        for (const Source& s : c->customSources_)
            if (s) s->SetVolume(volume_);
    }
    onVolumeChanged_.Invoke(volume_);
}

void AudioController::SetVibrationState(bool vibrationState) {
    vibrationState_ = vibrationState;
    PrefsSettings::SetBool(PrefsSettings::Key::Vibration, vibrationState);
    onVibrationChanged_.Invoke(vibrationState);
}

bool AudioController::IsAudioModuleEnabled() {
    return PrefsSettings::GetFloat(PrefsSettings::Key::Volume) >= MIN_AUDIBLE_VOLUME;
}

bool AudioController::IsVibrationModuleEnabled() { return PrefsSettings::GetBool(PrefsSettings::Key::Vibration); }

// Stored preferences are left untouched. Once the controller is gone, a StopSource fade that
// completes later finds a different owner and doesn't touch the old lists.
void AudioController::ResetStatics() {
    audioController_.reset();
    vibrationState_ = false;
    volume_ = 0;
    musicAudioClips_.clear();
    sounds_ = {};
    music_ = {};
    vibrations_ = {};
    onVolumeChanged_.Clear();
    onVibrationChanged_.Clear();
}

}  // namespace Orvane
