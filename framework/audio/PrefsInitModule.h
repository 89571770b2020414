#pragma once
#include <memory>

#include "framework/audio/PrefsSettings.h"
#include "framework/init/InitModule.h"

namespace Orvane {

// Loads the stored device settings; must come before the modules that read them (audio).
class PrefsInitModule final : public InitModule {
public:
    PrefsInitModule() { moduleName = "Prefs Settings"; }
    std::shared_ptr<PrefsSettings> prefsSettings;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<PrefsInitModule>& t);
};

}  // namespace Orvane
