/*
 * Keeps a cached on/off state, loaded through the subclass's ReadSetting and handed to its
 * WriteSetting after each click.
 */
#include "progression/map/SettingsToggleButton.h"

namespace Orvane::Kelporia {

void SettingsToggleButton::Reflect(Engine::TypeBuilder<SettingsToggleButton>& t) {
    t.Field("imageRef", &SettingsToggleButton::imageRef)
        .Field("activeSprite", &SettingsToggleButton::activeSprite)
        .Field("disableSprite", &SettingsToggleButton::disableSprite)
        .Field("disabledMark", &SettingsToggleButton::disabledMark);
}

void SettingsToggleButton::Start() {
    isActive = ReadSetting();
    Redraw();
}

void SettingsToggleButton::OnClick() {
    // Flips the cached value without reading the setting again, so a change made elsewhere since
    // Start is not noticed.
    isActive = !isActive;
    Redraw();
    WriteSetting(isActive);
}

void SettingsToggleButton::Redraw() {
    if (Engine::Image* image = imageRef.get()) image->SetSprite(isActive ? activeSprite : disableSprite);
    if (Engine::GameObject* mark = disabledMark.get()) mark->SetActive(!isActive);
}

}  // namespace Orvane::Kelporia
