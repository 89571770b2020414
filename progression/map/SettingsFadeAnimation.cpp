/*
 * Shows and hides the settings buttons by fading a canvas group on each, staggered by
 * elementDelay. AddExtraComponents prepares the groups in the same order as the panel's button
 * list, and GroupOf finds them again through the button's index. Show and Hide are coroutines that
 * call back after their last delay.
 */
#include "progression/map/SettingsFadeAnimation.h"

#include "engine/core/GameObject.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/map/SettingsButtonBase.h"
#include "progression/map/SettingsPanel.h"

namespace Orvane::Kelporia {

void SettingsFadeAnimation::Reflect(Engine::TypeBuilder<SettingsFadeAnimation>& t) {
    t.Field("initialDelay", &SettingsFadeAnimation::initialDelay)
        .Field("elementDelay", &SettingsFadeAnimation::elementDelay)
        .Field("elementFadeDuration", &SettingsFadeAnimation::elementFadeDuration)
        .Field("showEasing", &SettingsFadeAnimation::showEasing)
        .Field("hideEasing", &SettingsFadeAnimation::hideEasing);
}

void SettingsFadeAnimation::AddExtraComponents() {
    // Starting from an empty list keeps a repeated Init from adding a second set of groups.
    canvasGroups.clear();
    SettingsPanel* panel = settingsPanel.get();
    if (!panel) return;
    for (const SettingsPanel::SettingsButtonInfo& info : panel->settingsButtonsInfo) {
        SettingsButtonBase* button = info.settingsButton.get();
        Engine::CanvasGroup* group = nullptr;
        if (button) {
            group = button->GetComponent<Engine::CanvasGroup>();
            if (!group) group = button->gameObject().AddComponent<Engine::CanvasGroup>();
            group->SetAlpha(0.0f);
        }
        // A missing button still adds an empty handle, so positions match the panel's list. With a
        // gap at 1, the button at index 2 still finds its group at 2.
        canvasGroups.emplace_back(group);
    }
}

// Relies on the index set by the panel. A null result means no fade: Show just activates the
// button and Hide deactivates it at once.
Engine::CanvasGroup* SettingsFadeAnimation::GroupOf(const SettingsButtonBase& button) const {
    const int i = button.Index();
    return i >= 0 && i < static_cast<int>(canvasGroups.size()) ? canvasGroups[static_cast<std::size_t>(i)].get()
                                                                 : nullptr;
}

Engine::Routine SettingsFadeAnimation::Show(AnimationCallback callback) {
    co_await Engine::WaitForSeconds(initialDelay);
    for (Engine::Handle<SettingsButtonBase> button : DisplayedButtons()) {
        if (!button) continue;
        Engine::CanvasGroup* group = GroupOf(*button);
        // Cleared before activation, so the button doesn't appear for a moment at an earlier
        // alpha.
        if (group) group->SetAlpha(0.0f);
        button->gameObject().SetActive(true);
        if (group)
            if (auto c = TweenExtensions::DOFade(*group, 1.0f, elementFadeDuration)) c->SetEasing(showEasing);
        // Waits for the stagger, not for the fade. With the default times, three buttons start at
        // about 0, 0.05 and 0.10 s and the callback comes near 0.15 s, while the last fade runs
        // until about 0.30 s.
        co_await Engine::WaitForSeconds(elementDelay);
    }
    if (callback) callback();
}

Engine::Routine SettingsFadeAnimation::Hide(AnimationCallback callback) {
    co_await Engine::WaitForSeconds(initialDelay);
    std::vector<SettingsButtonBase*> buttons = DisplayedButtons();
    // Walks backwards so the column closes from its last button to its first.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Engine::Handle<SettingsButtonBase> button = *it;
        if (!button) continue;
        std::shared_ptr<TweenCase> c;
        if (Engine::CanvasGroup* group = GroupOf(*button)) c = TweenExtensions::DOFade(*group, 0.0f, elementFadeDuration);
        DeactivateAfter(c, hideEasing, button.get());
        co_await Engine::WaitForSeconds(elementDelay);
    }
    if (callback) callback();
}

}  // namespace Orvane::Kelporia
