/*
 * Hands the assigned settings asset to PrefsSettings, which loads it for the static getters and
 * setters.
 */
#include "framework/audio/PrefsInitModule.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {

void PrefsInitModule::Reflect(Engine::TypeBuilder<PrefsInitModule>& t) {
    t.Base<InitModule>().Field("prefsSettings", &PrefsInitModule::prefsSettings);
}

void PrefsInitModule::CreateComponent(Initialiser&) {
    // Without an asset, Init is not reached and whatever settings were loaded before stay in
    // place.
    if (!prefsSettings) {
        Engine::Debug::LogError("[Prefs Settings]: Prefs settings asset is not assigned!");
        return;
    }
    PrefsSettings::Init(prefsSettings);
}

}  // namespace Orvane
