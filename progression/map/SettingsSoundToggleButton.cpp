#include "progression/map/SettingsSoundToggleButton.h"

#include "framework/audio/AudioController.h"

namespace Orvane::Kelporia {

void SettingsSoundToggleButton::Reflect(Engine::TypeBuilder<SettingsSoundToggleButton>& t) {
    t.Field("imageRef", &SettingsSoundToggleButton::imageRef)
        .Field("activeSprite", &SettingsSoundToggleButton::activeSprite)
        .Field("disableSprite", &SettingsSoundToggleButton::disableSprite)
        .Field("disabledMark", &SettingsSoundToggleButton::disabledMark);
}

// Any volume above silence counts as on: a volume of 0.3 from an earlier build shows on too.
void SettingsSoundToggleButton::Start() {
    isActive = AudioController::GetVolume() != 0.0f;
    Redraw();
}

void SettingsSoundToggleButton::OnClick() {
    isActive = !isActive;
    Redraw();
    AudioController::SetVolume(isActive ? 1.0f : 0.0f);
}

void SettingsSoundToggleButton::Redraw() {
    if (Engine::Image* image = imageRef.get()) image->SetSprite(isActive ? activeSprite : disableSprite);
    if (Engine::GameObject* mark = disabledMark.get()) mark->SetActive(!isActive);
}

}  // namespace Orvane::Kelporia
