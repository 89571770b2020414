/*
 * Makes the audio components known to scene data, tying both types and the source's fields to the
 * names used there.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    // These members are set without their setters, so Awake later brings volume and pitch into
    // range.
    t.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("loop", &AudioSource::loop_)
        .Field("mute", &AudioSource::mute_)
        .Field("playOnAwake", &AudioSource::playOnAwake_);
}

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource").Register<AudioListener>("AudioListener");
}

}  // namespace Engine
