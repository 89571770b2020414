/*
 * Registers the graphics tier's controller and window under the same strings that their TypeName
 * methods return, so the two have to change together.
 */
#include "port/settings/PortSettingsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/settings/SettingsController.h"
#include "port/settings/SettingsPanelUI.h"

namespace Orvane::Kelporia {

void RegisterPortSettingsComponents(Engine::ComponentRegistry& registry) {
    registry.Register<SettingsController>("SettingsController").Register<SettingsPanelUI>("SettingsPanelUI");
}

}  // namespace Orvane::Kelporia
