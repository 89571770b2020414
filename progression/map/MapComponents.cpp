/*
 * Binds text names to the component types of the map and settings interface in a single chained
 * call. Nothing is registered until RegisterMapComponents runs on a registry, so that has to
 * happen before anything looks these names up there.
 */
#include "progression/map/MapComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/map/GridRow.h"
#include "progression/map/LevelCellBehavior.h"
#include "progression/map/SettingsFadeAnimation.h"
#include "progression/map/SettingsGDPRButton.h"
#include "progression/map/SettingsLinkButton.h"
#include "progression/map/SettingsPanel.h"
#include "progression/map/SettingsPositionAnimation.h"
#include "progression/map/SettingsScaleAnimation.h"
#include "progression/map/SettingsSoundToggleButton.h"
#include "progression/map/SettingsVibrationToggleButton.h"
#include "progression/map/TabController.h"
#include "progression/map/UILevelNumberText.h"
#include "progression/map/UILevelSelector.h"
#include "progression/map/UIMap.h"
#include "progression/map/UIMapLevelTile.h"
#include "progression/map/VerticalGridScrollView.h"

namespace Orvane::Kelporia {

// Each string is the key for its type, and for the grid row, level cell, fade animation, link
// button and consent button it equals what TypeName returns; keep the two equal when renaming.
// SettingsAnimation and SettingsButtonBase have no entry: they have pure virtual methods and can't
// be instantiated, so only their concrete subclasses are listed.
void RegisterMapComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VerticalGridScrollView>("VerticalGridScrollView")
        .Register<GridRow>("GridRow")
        .Register<LevelCellBehavior>("LevelCellBehavior")
        .Register<UILevelSelector>("UILevelSelector")
        .Register<UIMap>("UIMap")
        .Register<UIMapLevelTile>("UIMapLevelTile")
        .Register<SettingsPanel>("SettingsPanel")
        .Register<SettingsLinkButton>("SettingsLinkButton")
        .Register<SettingsPositionAnimation>("SettingsPositionAnimation")
        .Register<SettingsFadeAnimation>("SettingsFadeAnimation")
        .Register<SettingsScaleAnimation>("SettingsScaleAnimation")
        .Register<SettingsSoundToggleButton>("SettingsSoundToggleButton")
        .Register<SettingsVibrationToggleButton>("SettingsVibrationToggleButton")
        .Register<SettingsGDPRButton>("SettingsGDPRButton")
        .Register<UILevelNumberText>("UILevelNumberText")
        .Register<TabController>("TabController");
}

}  // namespace Orvane::Kelporia
