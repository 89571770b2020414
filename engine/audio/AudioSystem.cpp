/*
 * Drives the registered sources from the world's frames and feeds an SDL device when one is open.
 * In each PlatformEvents phase the sources advance by unscaled time and then push their state to
 * the mixer, which the device callback reads on SDL's audio thread. Sources are held as raw
 * pointers and know their own slot; Unregister blanks the slot, and Compact closes the gaps once
 * no walk is under way.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
constexpr int kOutputFrequency = 48000;  // Hz asked of the device
constexpr int kOutputFrames = 1024;      // frames per device callback
}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world), mixer_(kOutputFrequency) {
    phaseId_ = world_.AddPhaseHandler(FramePhase::PlatformEvents, [this] { Advance(world_.time().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
    // Comes first so that the callback has stopped before the mixer it uses is destroyed.
    CloseOutput();
    // A source may outlive the system; with its pointer cleared, its destructor no longer calls in
    // here.
    for (AudioSource* s : sources_)
        if (s) {
            s->system_ = nullptr;
            s->slot_ = -1;
        }
    world_.RemovePhaseHandler(phaseId_);
}

void AudioSystem::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    mixer_.SetMasterVolume(volume_);
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    mixer_.SetPaused(paused);
}

void AudioSystem::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* system = static_cast<AudioSystem*>(self);
    // A stereo frame is 8 bytes, so a block of 8192 bytes asks for 1024 frames.
    system->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

bool AudioSystem::OpenOutput() {
    if (device_) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning("Audio output is unavailable: {}", SDL_GetError());
            return false;
        }
        // Remembered so that only a subsystem started here is shut down here.
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kOutputFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kOutputFrames;
    want.callback = &AudioSystem::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request; SDL converts the rest, so Callback can count
    // on stereo floats. The mixer then takes over the actual rate.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        Debug::LogWarning("Audio output is unavailable: {}", SDL_GetError());
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    mixer_.SetOutputFrequency(have.freq);
    device_ = id;
    for (AudioSource* s : sources_)
        if (s) s->SyncVoices();
    // SDL opens a device paused, so the rate and the voices of running sources are in place before
    // the first callback.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioSystem::CloseOutput() {
    if (!device_) return;
    // Closing ends the callbacks, so nothing mixes while the voices are dropped.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_.StopAll();
    for (AudioSource* s : sources_)
        if (s) {
            // The old ids no longer name a voice. The sources keep their times, so reopening the
            // output picks the sounds up where they should be.
            s->main_.voice = 0;
            for (auto& p : s->oneShots_) p.voice = 0;
        }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
}

void AudioSystem::Register(AudioSource& source) {
    if (source.system_) return;
    source.system_ = this;
    source.slot_ = static_cast<int>(sources_.size());
    sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    if (source.system_ != this) return;
    // Blanked, not erased, so that the other sources' slots and a walk in progress stay valid.
    sources_[static_cast<std::size_t>(source.slot_)] = nullptr;
    source.system_ = nullptr;
    source.slot_ = -1;
    dirty_ = true;
    if (walking_ == 0) Compact();
}

void AudioSystem::Advance(double dt) {
    if (paused_) return;
    ++walking_;
    // The count is fixed up front, so a source registered during the walk waits for the next one;
    // indexing also survives the vector growing.
    const std::size_t n = sources_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (AudioSource* s = sources_[i]) {
            s->Advance(dt);
            if (device_) s->SyncVoices();
        }
    // A counter, not a flag, so that with nested walks only the outermost compacts.
    if (--walking_ == 0) Compact();
}

void AudioSystem::Compact() {
    if (!dirty_) return;
    std::size_t w = 0;
    for (AudioSource* s : sources_)
        if (s) {
            s->slot_ = static_cast<int>(w);
            // The write index never passes the read position, so this works in place: [A, null, C]
            // becomes [A, C], and C moves from slot 2 to 1.
            sources_[w++] = s;
        }
    sources_.resize(w);
    dirty_ = false;
}

}  // namespace Engine
