/*
 * Lays out the column of settings buttons once in Awake, then opens and closes it from the toggle
 * button. The motion is left to a SettingsAnimation, whose routines run as coroutines of this
 * panel and report their end through a callback. Two flags steer the toggle: one tells whether the
 * column is open, the other blocks presses while a routine runs.
 */
#include "progression/map/SettingsPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Kelporia {

void SettingsPanel::Reflect(Engine::TypeBuilder<SettingsPanel>& t) {
    t.Field("settingsAnimation", &SettingsPanel::settingsAnimation)
        .Field("settingsToggleButton", &SettingsPanel::settingsToggleButton)
        .Field("xPanelPosition", &SettingsPanel::xPanelPosition)
        .Field("yPanelPosition", &SettingsPanel::yPanelPosition)
        .Field("elementSpace", &SettingsPanel::elementSpace)
        .Field("settingsButtonsInfo", &SettingsPanel::settingsButtonsInfo);
}

void SettingsPanel::Awake() {
    instance_ = this;
    if (Engine::Button* b = settingsToggleButton.get()) b->onClick.Add(this, &SettingsPanel::SettingsButton);
    SetButtonsActive(false);
    if (SettingsAnimation* animation = settingsAnimation.get()) animation->Init(this);

    // One slot for every list entry, including missing and unlisted buttons, whose slots stay
    // zero. A button's index therefore fits both this vector and settingsButtonsInfo.
    buttonPositions.assign(settingsButtonsInfo.size(), Engine::Vector2(0.0f));
    float y = yPanelPosition;
    for (std::size_t i = 0; i < settingsButtonsInfo.size(); ++i) {
        SettingsButtonBase* button = settingsButtonsInfo[i].settingsButton.get();
        if (!button) {
            Engine::Debug::LogError("[Settings Panel]: Button reference is missing!");
            continue;
        }
        button->Init(static_cast<int>(i), this);
        // An unlisted button gets its index but leaves no gap: starting at y -100 with a space of
        // 80 and the second of three buttons unlisted, the first stands at -100 and the third at
        // -180.
        if (!button->IsActive()) continue;
        const Engine::Vector2 place{xPanelPosition, y};
        Engine::RectTransform::Of(button->gameObject()).SetAnchoredPosition(place);
        buttonPositions[i] = place;
        y -= elementSpace;
    }
}

void SettingsPanel::OnDisable() {
    // Deactivation stops the running routine, which would never clear the flag.
    isAnimationActive = false;
}

void SettingsPanel::OnDestroy() {
    // Clears the shared instance only if it is still this panel, so one that woke later and
    // replaced it stays registered.
    if (instance_.get() == this) instance_.reset();
}

void SettingsPanel::SetButtonsActive(bool active) {
    for (auto it = settingsButtonsInfo.rbegin(); it != settingsButtonsInfo.rend(); ++it)
        if (SettingsButtonBase* button = it->settingsButton.get()) button->gameObject().SetActive(active);
}

void SettingsPanel::SettingsButton() {
    // Presses during a running routine are dropped, not queued, so showing and hiding routines
    // don't overlap through the toggle.
    if (isAnimationActive) return;
    if (isActiveSettingsButton) {
        Hide(false);
        isActiveSettingsButton = false;
    } else {
        Show();
        isActiveSettingsButton = true;
    }
}

void SettingsPanel::Show() {
    SettingsAnimation* animation = settingsAnimation.get();
    if (!animation) {
        Engine::Debug::LogError("[Settings Panel]: no settings animation; the buttons are shown at once");
        for (const SettingsButtonInfo& info : settingsButtonsInfo)
            if (SettingsButtonBase* button = info.settingsButton.get(); button && button->IsActive())
                button->gameObject().SetActive(true);
        return;
    }
    // Raised before the coroutine starts, so that a routine that calls back right away isn't left
    // marked as running.
    isAnimationActive = true;
    StartCoroutine(animation->Show([this] { isAnimationActive = false; }));
}

void SettingsPanel::Hide(bool immediately) {
    SettingsAnimation* animation = settingsAnimation.get();
    // Without an animation every hide is immediate, and this path deactivates all buttons in the
    // list, whether or not IsActive lists them.
    if (immediately || !animation) {
        SetButtonsActive(false);
    } else {
        isAnimationActive = true;
        StartCoroutine(animation->Hide([this] { isAnimationActive = false; }));
    }
    // Also cleared here so that after a direct call to Hide the next press of the toggle opens the
    // column.
    isActiveSettingsButton = false;
}

}  // namespace Orvane::Kelporia
