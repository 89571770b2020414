/*
 * Gives the component registry the text names for the settings and init-module types, then the
 * name tables for the two enumerations that PrefsSettings declares. Types are registered through
 * chained calls, while the enumerations are separate calls on the same registry.
 */
#include "framework/audio/FrameworkAudioComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/AudioControllerInitModule.h"
#include "framework/audio/AudioSettings.h"
#include "framework/audio/PrefsInitModule.h"
#include "framework/audio/PrefsSettings.h"

namespace Orvane {

void RegisterFrameworkAudioComponents(Engine::ComponentRegistry& registry) {
    registry.Register<AudioSettings>("AudioSettings")
        .Register<AudioControllerInitModule>("AudioControllerInitModule")
        .Register<PrefsSettings>("PrefsSettings")
        .Register<PrefsInitModule>("PrefsInitModule");
    // Both name tables are written out by hand, so a new enumerator needs a pair here too. The key
    // names match those returned by PrefsSettings::KeyName, which is a separate list.
    registry.Enum<PrefsSettings::Key>({{"Vibration", PrefsSettings::Key::Vibration}, {"Volume", PrefsSettings::Key::Volume}});
    registry.Enum<PrefsSettings::FieldType>({{"Bool", PrefsSettings::FieldType::Bool},
                                             {"Float", PrefsSettings::FieldType::Float},
                                             {"Int", PrefsSettings::FieldType::Int},
                                             {"Long", PrefsSettings::FieldType::Long},
                                             {"String", PrefsSettings::FieldType::String},
                                             {"DateTime", PrefsSettings::FieldType::DateTime},
                                             {"Double", PrefsSettings::FieldType::Double}});
}

}  // namespace Orvane
