/*
 * Slides the panel's buttons sideways in and out, one after another, as coroutines that sleep
 * between buttons. Show walks the displayed buttons forwards and Hide backwards, so the last to
 * arrive is the first to leave. Both take a button's resting place from PanelPosition and add the
 * same x offset for its hidden place.
 */
#include "progression/map/SettingsPositionAnimation.h"

#include "engine/core/GameObject.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/map/SettingsButtonBase.h"

namespace Orvane::Kelporia {

void SettingsPositionAnimation::Reflect(Engine::TypeBuilder<SettingsPositionAnimation>& t) {
    t.Field("initialDelay", &SettingsPositionAnimation::initialDelay)
        .Field("elementDelay", &SettingsPositionAnimation::elementDelay)
        .Field("elementMovementDuration", &SettingsPositionAnimation::elementMovementDuration)
        .Field("offsetPosition", &SettingsPositionAnimation::offsetPosition)
        .Field("showEasing", &SettingsPositionAnimation::showEasing)
        .Field("hideEasing", &SettingsPositionAnimation::hideEasing);
}

Engine::Routine SettingsPositionAnimation::Show(AnimationCallback callback) {
    co_await Engine::WaitForSeconds(initialDelay);
    for (Engine::Handle<SettingsButtonBase> button : DisplayedButtons()) {
        // Skipping an empty entry also skips its delay.
        if (!button) continue;
        Engine::RectTransform& rect = Engine::RectTransform::Of(button->gameObject());
        const Engine::Vector2 place = PanelPosition(*button);
        rect.SetAnchoredPosition(place + Engine::Vector2(offsetPosition, 0.0f));
        // Activated only after the move to the hidden place: a button resting at x 40 with an
        // offset of 200 first shows at x 240.
        button->gameObject().SetActive(true);
        if (auto c = TweenExtensions::DOAnchoredPosition(rect, place, elementMovementDuration)) c->SetEasing(showEasing);
        co_await Engine::WaitForSeconds(elementDelay);
    }
    // Runs one elementDelay after the last slide starts, not when it ends: with 0.05 and 0.3 that
    // slide still has about 0.25 s to go.
    if (callback) callback();
}

Engine::Routine SettingsPositionAnimation::Hide(AnimationCallback callback) {
    co_await Engine::WaitForSeconds(initialDelay);
    std::vector<SettingsButtonBase*> buttons = DisplayedButtons();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Engine::Handle<SettingsButtonBase> button = *it;
        if (!button) continue;
        Engine::RectTransform& rect = Engine::RectTransform::Of(button->gameObject());
        const Engine::Vector2 hidden = PanelPosition(*button) + Engine::Vector2(offsetPosition, 0.0f);
        // The button has to stay active while it slides, so switching it off is left to
        // DeactivateAfter.
        DeactivateAfter(TweenExtensions::DOAnchoredPosition(rect, hidden, elementMovementDuration), hideEasing, button.get());
        co_await Engine::WaitForSeconds(elementDelay);
    }
    if (callback) callback();
}

}  // namespace Orvane::Kelporia
