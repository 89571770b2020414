#include "progression/map/SettingsVibrationToggleButton.h"

#include "framework/audio/AudioController.h"

namespace Orvane::Kelporia {

void SettingsVibrationToggleButton::Reflect(Engine::TypeBuilder<SettingsVibrationToggleButton>& t) {
    t.Field("imageRef", &SettingsVibrationToggleButton::imageRef)
        .Field("activeSprite", &SettingsVibrationToggleButton::activeSprite)
        .Field("disableSprite", &SettingsVibrationToggleButton::disableSprite)
        .Field("disabledMark", &SettingsVibrationToggleButton::disabledMark);
}

void SettingsVibrationToggleButton::Start() {
    isActive = AudioController::IsVibrationEnabled();
    Redraw();
}

void SettingsVibrationToggleButton::OnClick() {
    isActive = !isActive;
    Redraw();
    AudioController::SetVibrationState(isActive);
}

void SettingsVibrationToggleButton::Redraw() {
    if (Engine::Image* image = imageRef.get()) image->SetSprite(isActive ? activeSprite : disableSprite);
    if (Engine::GameObject* mark = disabledMark.get()) mark->SetActive(!isActive);
}

}  // namespace Orvane::Kelporia
