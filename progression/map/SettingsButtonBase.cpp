/*
 * Connects the engine button on the same object to the subclass's OnClick, and stores the list
 * index and panel that the settings panel assigns. Without an engine button, Awake connects
 * nothing.
 */
#include "progression/map/SettingsButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/map/SettingsPanel.h"

namespace Orvane::Kelporia {

void SettingsButtonBase::Awake() {
    if (Engine::Button* button = GetComponent<Engine::Button>()) button->onClick.Add(this, &SettingsButtonBase::OnClick);
}

void SettingsButtonBase::Init(int buttonIndex, SettingsPanel* panel) {
    index = buttonIndex;
    settingsPanel = panel;
    rectTransform = &Engine::RectTransform::Of(gameObject());
}

}  // namespace Orvane::Kelporia
