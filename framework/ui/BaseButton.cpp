/*
 * Shrinks the button on a press and springs it back on a release, running Clicked once the
 * spring-back ends. A click travels from OnPointerClick through the virtual OnClick to Release,
 * which hands the callback to the tween or, for animator buttons, to a timed delay. Presses,
 * releases and clicks share scaleCase, and each kills what it holds before starting its own step.
 */
#include "framework/ui/BaseButton.h"

#include "engine/core/GameObject.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {

void BaseButton::Reflect(Engine::TypeBuilder<BaseButton>& t) {
    t.Field("interactable", &BaseButton::interactable)
        .Field("normalColor", &BaseButton::normalColor)
        .Field("disabledColor", &BaseButton::disabledColor)
        .Field("graphic", &BaseButton::graphic)
        .Field("canvasGroup", &BaseButton::canvasGroup)
        .Field("animationType", &BaseButton::animationType)
        .Field("animator", &BaseButton::animator)
        .Field("pointerDownTrigger", &BaseButton::pointerDownTrigger)
        .Field("pointerUpTrigger", &BaseButton::pointerUpTrigger);
}

void BaseButton::SetInteractable(bool value) {
    interactable = value;
    if (auto* g = graphic.get()) g->SetColor(value ? normalColor : disabledColor);
    if (auto* group = canvasGroup.get()) group->SetInteractable(value);
}

void BaseButton::OnPointerDown(Engine::PointerEventData&) {
    if (!interactable) return;
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
    if (animationType == AnimationType::Tween) {
        scaleCase = TweenExtensions::DOScale(transform(), PRESSED_SCALE, SCALE_TIME, true)->SetEasing(Ease::Type::QuadOut);
    } else if (auto* a = animator.get()) {
        a->SetTrigger(pointerDownTrigger);
    }
}

// The release always springs back; the click that may follow restarts that with its callback.
void BaseButton::OnPointerUp(Engine::PointerEventData&) {
    if (!interactable) return;
    Release(nullptr);
}

void BaseButton::OnPointerClick(Engine::PointerEventData&) {
    if (!interactable) return;
    // The callback runs later, when the button may be gone, so it captures a handle and checks it
    // instead of holding this.
    Engine::Handle<BaseButton> self(this);
    OnClick([self] {
        if (auto* b = self.get()) b->Clicked();
    });
}

void BaseButton::OnClick(SimpleCallback callback) { Release(std::move(callback)); }

void BaseButton::Release(SimpleCallback callback) {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
    if (animationType == AnimationType::Tween) {
        scaleCase = TweenExtensions::DOScale(transform(), 1.0f, SCALE_TIME, true)->SetEasing(Ease::Type::QuadIn);
        if (callback) scaleCase->OnComplete(std::move(callback));
        return;
    }
    // Without an animator nothing moves, but the callback still comes after the delay; keeping
    // that delay in scaleCase lets the next press kill it.
    if (auto* a = animator.get()) a->SetTrigger(pointerUpTrigger);
    if (callback) scaleCase = Tween::DelayedCall(ANIMATOR_CLICK_DELAY, std::move(callback), true);
}

}  // namespace Orvane
