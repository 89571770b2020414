#pragma once
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/audio/AudioType.h"
#include "framework/core/SimpleCallback.h"

namespace Orvane {

// The handle of one playing source: start it, learn when its clip ends, fade or stop it.
class AudioCase : public std::enable_shared_from_this<AudioCase> {
public:
    // Sets `clip` on the source; Play starts it.
    AudioCase(std::shared_ptr<const Engine::AudioClip> clip, Engine::AudioSource* source, AudioType type);
    virtual ~AudioCase();
    AudioCase(const AudioCase&) = delete;
    AudioCase& operator=(const AudioCase&) = delete;

    Engine::Handle<Engine::AudioSource> source;
    AudioType type;
    SimpleCallback onAudioEnded;
    Engine::RoutineHandle endCoroutine;

    void Play();
    // `callback` runs once the clip's length (over the pitch, in real seconds) has passed from
    // now; a later call replaces the callback and the wait.
    std::shared_ptr<AudioCase> OnComplete(SimpleCallback callback);
    // Tweens the source's volume to `value` over `time` seconds; with `stop` the source stops
    // at the end.
    void FadeOut(float value, float time, bool stop = false);
    void FadeIn(float value, float time);
    void Stop();
};

}  // namespace Orvane
