/*
 * Brings up audio during initialisation: Create builds the controller on the initialiser's object,
 * then a random track may start.
 */
#include "framework/audio/AudioControllerInitModule.h"

#include "engine/scene/TypeBuilder.h"
#include "framework/audio/AudioController.h"
#include "framework/init/Initialiser.h"

namespace Orvane {

void AudioControllerInitModule::Reflect(Engine::TypeBuilder<AudioControllerInitModule>& t) {
    t.Base<InitModule>()
        .Field("audioSettings", &AudioControllerInitModule::audioSettings)
        .Field("playRandomMusic", &AudioControllerInitModule::playRandomMusic);
}

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) {
    // Init, run inside Create, fills the clip list that PlayRandomMusic draws from, so this order
    // matters.
    if (!AudioController::Create(audioSettings, &initialiser.gameObject())) return;
    if (playRandomMusic) AudioController::PlayRandomMusic();
}

}  // namespace Orvane
