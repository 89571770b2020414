#pragma once
#include <memory>

#include "framework/audio/AudioSettings.h"
#include "framework/init/InitModule.h"

namespace Orvane {

// Puts the audio controller's sources on the initialiser's object; after the stored settings.
class AudioControllerInitModule final : public InitModule {
public:
    AudioControllerInitModule() { moduleName = "Audio Controller"; }
    std::shared_ptr<AudioSettings> audioSettings;
    bool playRandomMusic = true;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<AudioControllerInitModule>& t);
};

}  // namespace Orvane
