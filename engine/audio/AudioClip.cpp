/*
 * Turns a duration, a sample vector or a WAV file into a clip whose rate, frame count and length
 * agree. LoadWav has SDL convert the file to native-endian floats in at most two channels, then
 * hands them to Create, which checks and cleans them, so both routes keep the same limits. These
 * two report failure as null plus an error text, while CreateSilent corrects a bad duration and
 * leaves the samples empty.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {
constexpr int kMinFrequency = 1000;
constexpr int kMaxFrequency = 384000;
}  // namespace

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, double seconds) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    // NaN, infinite and negative durations become 0. At the default 48000 Hz, 0.5 seconds gives
    // 24000 frames.
    clip->length_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    clip->frames_ = static_cast<std::size_t>(std::llround(clip->length_ * clip->frequency_));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency,
                                             std::string& error) {
    if (channels != 1 && channels != 2) {
        error = "an audio clip has 1 or 2 channels, not " + std::to_string(channels);
        return nullptr;
    }
    if (frequency < kMinFrequency || frequency > kMaxFrequency) {
        error = "an audio clip's frequency is 1000 to 384000 Hz, not " + std::to_string(frequency);
        return nullptr;
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        error = "the sample count is not a whole number of frames";
        return nullptr;
    }
    // Non-finite samples are tested for separately because clamp would pass NaN through, and one
    // NaN would spoil the mixed sum.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->frames_ = samples.size() / static_cast<std::size_t>(channels);
    // Derived from whole frames: 96000 samples in 2 channels at 48000 Hz are 48000 frames, or 1
    // second.
    clip->length_ = static_cast<double>(clip->frames_) / frequency;
    clip->samples_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string& error, std::string name) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &bytes)) {
        error = path + ": " + SDL_GetError();
        return nullptr;
    }
    const int outChannels = std::min<int>(wav.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, static_cast<Uint8>(outChannels),
                          wav.freq) < 0) {
        error = path + ": " + SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and the data may grow up to len_mult times on the way, so the buffer
    // is sized for the largest stage.
    std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, bytes);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = path + ": " + SDL_GetError();
        return nullptr;
    }
    // len_cvt is filled in by the conversion; when none was needed, the loaded byte count still
    // holds.
    const std::size_t outBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
    std::vector<float> samples(outBytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    // Drops a trailing partial frame, which Create would otherwise reject.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(outChannels));
    if (name.empty()) {
        name = path;
        // "sounds/door.open.wav" becomes "door.open": the folder goes first, then only the last
        // extension.
        if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    }
    return Create(std::move(name), std::move(samples), outChannels, wav.freq, error);
}

}  // namespace Engine
