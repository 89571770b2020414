/*
 * Runs one main clip and a list of one-shots on the source's own clock, independent of the mixer.
 * Play and PlayOneShot only mark a playback active; Advance then moves its time and ends it, while
 * SyncVoices starts its mixer voice or updates it. A voice id of 0 means none exists, so zeroing
 * it makes the next sync start a new voice at the stored time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Engine {

AudioSource::~AudioSource() {
    // End reaches the mixer through system_, so voices must be stopped before Unregister clears
    // that pointer; OnDisable keeps the same order.
    End(main_);
    for (Playback& p : oneShots_) End(p);
    if (system_) system_->Unregister(*this);
}

AudioSystem* AudioSource::system() const { return system_; }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    End(main_);
    clip_ = std::move(clip);
}

// NaN is tested for first because clamp would return it unchanged.
void AudioSource::SetVolume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void AudioSource::SetPitch(float p) { pitch_ = std::isnan(p) ? 1.0f : std::clamp(p, 0.0f, 3.0f); }

bool AudioSource::Usable(const char* what) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Audio source on '{}' is disabled and cannot {}", GetName(), what);
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!Usable("play")) return;
    if (!clip_) {
        Debug::LogWarning("Audio source on '{}' has no clip to play", GetName());
        return;
    }
    End(main_);
    main_.clip = clip_;
    main_.time = 0;
    main_.volumeScale = 1;
    main_.active = true;
    paused_ = false;
}

void AudioSource::Stop() {
    End(main_);
    for (Playback& p : oneShots_) End(p);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!Usable("play a one-shot")) return;
    if (!clip) {
        Debug::LogWarning("Audio source on '{}' was given no clip to play once", GetName());
        return;
    }
    Playback p;
    p.clip = std::move(clip);
    // Only the lower end is bounded: a scale of 2 at volume 0.4 plays at 0.8.
    p.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    p.active = true;
    // Unlike Play, this leaves the pause in place, so a one-shot added to a paused source waits
    // for UnPause.
    oneShots_.push_back(std::move(p));
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return main_.active || std::any_of(oneShots_.begin(), oneShots_.end(), [](const Playback& p) { return p.active; });
}

void AudioSource::SetTime(double seconds) {
    const double length = main_.clip ? main_.clip->length() : (clip_ ? clip_->length() : 0.0);
    main_.time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, length) : 0.0;
    if (main_.voice && system_ && system_->outputOpen()) {
        system_->mixer().Stop(main_.voice);
        main_.voice = 0;  // sounds again from the new time at the next sync
    }
}

void AudioSource::Awake() {
    // Data sets the fields directly: bring them into range once.
    SetVolume(volume_);
    SetPitch(pitch_);
}

void AudioSource::OnEnable() {
    gameObject().world().service<AudioSystem>().Register(*this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (system_) system_->Unregister(*this);
}

// Returns a playback to its idle state. The mixer needs telling only while the output is open,
// since closing it drops the voices and their ids.
void AudioSource::End(Playback& p) {
    if (p.voice && system_ && system_->outputOpen()) system_->mixer().Stop(p.voice);
    p.voice = 0;
    p.active = false;
    p.time = 0;
}

void AudioSource::Advance(double dt) {
    // Written as a negated test so that a NaN step is turned away too.
    if (paused_ || !(dt > 0)) return;
    auto step = [&](Playback& p, bool loop) {
        if (!p.active) return;
        const double length = p.clip->length();
        p.time += dt * pitch_;
        if (p.time < length) return;
        if (loop && length > 0) {
            // Carries the overshoot into the next round: with a length of 2 seconds, 2.25 becomes
            // 0.25.
            p.time = std::fmod(p.time, length);
        } else {
            End(p);
        }
    };
    step(main_, loop_);
    for (Playback& p : oneShots_) step(p, false);
    // Finished one-shots are erased after the loop, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(oneShots_, [](const Playback& p) { return !p.active; });
}

void AudioSource::SyncVoices() {
    if (!system_ || !system_->outputOpen()) return;
    AudioMixer& mixer = system_->mixer();
    auto sync = [&](Playback& p, bool loop) {
        if (!p.active) return;
        // Muting sends a gain of 0 instead of stopping the voice, so the sound keeps its place.
        const float gain = mute_ ? 0.0f : volume_ * p.volumeScale;
        if (!p.voice) p.voice = mixer.Start(p.clip, p.time, gain, pitch_, loop);
        // Also needed right after Start, which takes no paused state. If the mixer has already
        // ended the voice, this does nothing.
        mixer.Set(p.voice, gain, pitch_, paused_);
    };
    sync(main_, loop_);
    for (Playback& p : oneShots_) sync(p, false);
}

}  // namespace Engine
