/*
 * Sums the playing voices into interleaved stereo floats. Each voice keeps a fractional position
 * in clip frames, which Mix moves by a step covering pitch and both sample rates, so clips are
 * resampled as they play. One mutex guards the voices and settings, so a main-thread call waits
 * while a block is being mixed. Voices that do not loop are removed by Mix at their end; looping
 * ones last until stopped.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioMixer::AudioMixer(int outputFrequency) : outputFrequency_(std::max(1, outputFrequency)) {}

void AudioMixer::SetOutputFrequency(int hz) {
    std::lock_guard lock(mutex_);
    // At least 1, because Mix divides by it.
    outputFrequency_ = std::max(1, hz);
}

int AudioMixer::outputFrequency() const {
    std::lock_guard lock(mutex_);
    return outputFrequency_;
}

std::uint64_t AudioMixer::Start(std::shared_ptr<const AudioClip> clip, double seconds, float volume, float pitch,
                                bool loop) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    // A null clip uses up an id but adds no voice, as Mix dereferences each voice's clip; later
    // Set and Stop calls for that id find nothing.
    if (!clip) return id;
    // Worked out before the clip pointer is moved away below: 0.5 seconds at 44100 Hz is position
    // 22050.
    const double position = std::max(0.0, seconds) * clip->frequency();
    voices_.push_back({id, std::move(clip), position, volume, pitch, loop, false});
    return id;
}

void AudioMixer::Set(std::uint64_t id, float volume, float pitch, bool paused) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == id) {
            v.volume = volume;
            v.pitch = pitch;
            v.paused = paused;
        }
}

void AudioMixer::Stop(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

std::size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::Mix(float* out, int frames) {
    // Cleared before the pause check, so a paused mixer delivers silence instead of whatever the
    // buffer held.
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(std::max(0, frames)), 0.0f);
    std::lock_guard lock(mutex_);
    if (paused_ || frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        const AudioClip& clip = *v.clip;
        const double length = static_cast<double>(clip.frames());
        // A 44100 Hz clip at pitch 1 on a 48000 Hz output moves 0.91875 clip frames per output
        // frame.
        const double step = static_cast<double>(v.pitch) * clip.frequency() / outputFrequency_;
        const float gain = v.volume * masterVolume_;
        const std::vector<float>& s = clip.samples();
        const std::size_t n = clip.frames();
        const int ch = clip.channels();
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                if (!v.loop || length <= 0) break;
                // Keeps the overshoot so that loops stay in time: with 100 frames, position 100.5
                // becomes 0.5. The check above keeps a zero length out of fmod.
                v.position = std::fmod(v.position, length);
            }
            // A silent voice skips only the sum and still advances, so it ends on time and is in
            // the right place when its volume returns.
            if (!s.empty() && gain > 0) {
                // Linear interpolation between the two nearest frames; a loop wraps to its start.
                const std::size_t i = static_cast<std::size_t>(v.position);
                const std::size_t j = i + 1 < n ? i + 1 : (v.loop ? 0 : i);
                const float t = static_cast<float>(v.position - static_cast<double>(i));
                for (int c = 0; c < 2; ++c) {
                    const int k = ch == 2 ? c : 0;
                    const float a = s[i * static_cast<std::size_t>(ch) + static_cast<std::size_t>(k)];
                    const float b = s[j * static_cast<std::size_t>(ch) + static_cast<std::size_t>(k)];
                    out[2 * f + c] += gain * (a + (b - a) * t);
                }
            }
            v.position += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.clip->frames()); });
    // Clamped once after the whole sum: two voices at 0.8 add up to 1.6 and come out as 1.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Engine
