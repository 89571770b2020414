/*
 * Registers the audio settings' fields by name with the type builder; AudioSettings lists the
 * three groups, and the groups list their own members.
 */
#include "framework/audio/AudioSettings.h"

#include "engine/audio/AudioClipField.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {

// Music registers no fields, so the builder receives none from it.
void Music::Reflect(Engine::TypeBuilder<Music>&) {}

void Sounds::Reflect(Engine::TypeBuilder<Sounds>& t) { t.Field("buttonSound", &Sounds::buttonSound); }

void Vibrations::Reflect(Engine::TypeBuilder<Vibrations>& t) {
    t.Field("shortVibration", &Vibrations::shortVibration).Field("longVibration", &Vibrations::longVibration);
}

void AudioSettings::Reflect(Engine::TypeBuilder<AudioSettings>& t) {
    t.Field("music", &AudioSettings::music)
        .Field("sounds", &AudioSettings::sounds)
        .Field("vibrations", &AudioSettings::vibrations);
}

}  // namespace Orvane
