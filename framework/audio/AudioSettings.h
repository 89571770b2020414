/*
 * Groups the audio data in one asset, which AudioController::Init reads through the accessors.
 */
#pragma once
#include "engine/scene/DataAsset.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sounds.h"
#include "framework/audio/Vibrations.h"

namespace Orvane {

// The game's music, sounds and vibration lengths.
class AudioSettings final : public Engine::DataAsset {
public:
    Orvane::Music music;
    Orvane::Sounds sounds;
    Orvane::Vibrations vibrations;

    // Inside the class this name hides the type, hence the Orvane:: prefix. Init copies the
    // returned group.
    const Orvane::Music& Music() const { return music; }
    const Orvane::Sounds& Sounds() const { return sounds; }
    const Orvane::Vibrations& Vibrations() const { return vibrations; }

    static void Reflect(Engine::TypeBuilder<AudioSettings>& t);
};

}  // namespace Orvane
