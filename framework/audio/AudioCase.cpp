/*
 * Wraps one audio source and reports when its clip should have ended. The end is timed, not
 * observed: OnComplete starts a WaitForEnd routine, whose handle is kept in endCoroutine so that a
 * later call or the destructor can cancel it.
 */
#include "framework/audio/AudioCase.h"

#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {
namespace {

// Holds the case weakly, so a pending wait doesn't keep it alive.
Engine::Routine WaitForEnd(double seconds, std::weak_ptr<AudioCase> audioCase) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    if (auto c = audioCase.lock()) {
        // Cleared before the callback, so nothing done there tries to stop the routine that is now
        // running.
        c->endCoroutine.reset();
        if (c->onAudioEnded) c->onAudioEnded();
    }
}

}  // namespace

AudioCase::AudioCase(std::shared_ptr<const Engine::AudioClip> clip, Engine::AudioSource* source_, AudioType type_)
    : source(source_), type(type_) {
    if (source) source->SetClip(std::move(clip));
}

// Cancels only the wait; the source plays on.
AudioCase::~AudioCase() {
    if (!endCoroutine.expired()) Tween::StopCustomCoroutine(endCoroutine);
}

void AudioCase::Play() {
    if (source) source->Play();
}

// The case must be owned by a shared_ptr, or shared_from_this throws. Without a clip the callback
// is stored but no wait starts.
std::shared_ptr<AudioCase> AudioCase::OnComplete(SimpleCallback callback) {
    onAudioEnded = std::move(callback);
    if (!endCoroutine.expired()) Tween::StopCustomCoroutine(endCoroutine);
    endCoroutine.reset();
    Engine::AudioSource* s = source.get();
    // A 10-second clip at pitch 2 is waited on for 5 seconds.
    if (s && s->clip()) {
        // A pitch of 0 holds the sound: it never ends.
        if (s->pitch() > 0) endCoroutine = Tween::InvokeCoroutine(WaitForEnd(s->clip()->length() / s->pitch(), weak_from_this()));
    }
    return shared_from_this();
}

void AudioCase::FadeOut(float value, float time, bool stop) {
    Engine::AudioSource* s = source.get();
    if (!s) return;
    auto tween = TweenExtensions::DOVolume(*s, value, time, true);
    if (stop) {
        Engine::Handle<Engine::AudioSource> handle = source;
        tween->OnComplete([handle] {
            if (handle) handle->Stop();
        });
    }
}

void AudioCase::FadeIn(float value, float time) {
    if (Engine::AudioSource* s = source.get()) TweenExtensions::DOVolume(*s, value, time, true);
}

void AudioCase::Stop() {
    if (Engine::AudioSource* s = source.get()) s->Stop();
}

}  // namespace Orvane
