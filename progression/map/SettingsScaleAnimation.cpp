/*
 * Brings the panel's buttons in by growing them from zero scale and takes them away by shrinking
 * them, one at a time with a pause between. Show goes through the displayed buttons in order, Hide
 * in reverse, and each runs its optional callback after the final pause.
 */
#include "progression/map/SettingsScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/map/SettingsButtonBase.h"

namespace Orvane::Kelporia {

void SettingsScaleAnimation::Reflect(Engine::TypeBuilder<SettingsScaleAnimation>& t) {
    t.Field("initialDelay", &SettingsScaleAnimation::initialDelay)
        .Field("elementDelay", &SettingsScaleAnimation::elementDelay)
        .Field("elementMovementDuration", &SettingsScaleAnimation::elementMovementDuration)
        .Field("showEasing", &SettingsScaleAnimation::showEasing)
        .Field("hideEasing", &SettingsScaleAnimation::hideEasing);
}

Engine::Routine SettingsScaleAnimation::Show(AnimationCallback callback) {
    co_await Engine::WaitForSeconds(initialDelay);
    for (Engine::Handle<SettingsButtonBase> button : DisplayedButtons()) {
        if (!button) continue;
        // Only the scale is animated, so the button must be put at its place in the column first.
        Engine::RectTransform::Of(button->gameObject()).SetAnchoredPosition(PanelPosition(*button));
        Engine::Transform& t = button->transform();
        // Zeroed before activation, or the button would show for a moment at its earlier scale.
        t.SetLocalScale(Engine::Vector3(0.0f));
        button->gameObject().SetActive(true);
        if (auto c = TweenExtensions::DOScale(t, 1.0f, elementMovementDuration)) c->SetEasing(showEasing);
        co_await Engine::WaitForSeconds(elementDelay);
    }
    if (callback) callback();
}

Engine::Routine SettingsScaleAnimation::Hide(AnimationCallback callback) {
    co_await Engine::WaitForSeconds(initialDelay);
    std::vector<SettingsButtonBase*> buttons = DisplayedButtons();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Engine::Handle<SettingsButtonBase> button = *it;
        if (!button) continue;
        // Hide leaves the position alone, since Show sets both position and scale again.
        DeactivateAfter(TweenExtensions::DOScale(button->transform(), 0.0f, elementMovementDuration), hideEasing,
                        button.get());
        co_await Engine::WaitForSeconds(elementDelay);
    }
    // With a 0.05 s delay and a 0.2 s duration, the last button is still shrinking here.
    if (callback) callback();
}

}  // namespace Orvane::Kelporia
