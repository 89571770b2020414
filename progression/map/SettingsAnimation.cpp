/*
 * Gives the concrete settings animations their shared view of the panel: which buttons take part,
 * where each was placed, and how a hidden one is switched off. The panel is read through a handle,
 * and without it the list is empty and positions are zero.
 */
#include "progression/map/SettingsAnimation.h"

#include "engine/core/GameObject.h"
#include "progression/map/SettingsButtonBase.h"
#include "progression/map/SettingsPanel.h"

namespace Orvane::Kelporia {

void SettingsAnimation::Init(SettingsPanel* panel) {
    // Must be set before AddExtraComponents, whose overrides read the panel from this handle.
    settingsPanel = panel;
    AddExtraComponents();
}

std::vector<SettingsButtonBase*> SettingsAnimation::DisplayedButtons() const {
    std::vector<SettingsButtonBase*> out;
    if (SettingsPanel* panel = settingsPanel.get())
        for (const SettingsPanel::SettingsButtonInfo& info : panel->settingsButtonsInfo)
            if (SettingsButtonBase* button = info.settingsButton.get(); button && button->IsActive()) out.push_back(button);
    return out;
}

Engine::Vector2 SettingsAnimation::PanelPosition(const SettingsButtonBase& button) const {
    SettingsPanel* panel = settingsPanel.get();
    if (!panel || button.Index() < 0 || button.Index() >= static_cast<int>(panel->buttonPositions.size()))
        return Engine::Vector2(0.0f);
    return panel->buttonPositions[static_cast<std::size_t>(button.Index())];
}

void SettingsAnimation::DeactivateAfter(const std::shared_ptr<TweenCase>& tween, Ease::Type easing,
                                        SettingsButtonBase* button) {
    if (!button) return;
    if (!tween) {
        button->gameObject().SetActive(false);
        return;
    }
    tween->SetEasing(easing);
    // The callback holds a handle and not the raw pointer, since the button may be destroyed
    // before the tween ends.
    tween->OnComplete([held = Engine::Handle<SettingsButtonBase>(button)] {
        if (held) held->gameObject().SetActive(false);
    });
}

}  // namespace Orvane::Kelporia
