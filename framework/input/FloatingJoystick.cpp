/*
 * Makes a joystick that jumps to where the finger lands and returns to its resting place on
 * release. A press moves the background, switches to the active colours, raises the touch event
 * and then lets the base Joystick handle the press; ResetInput undoes this. The static methods act
 * on the one instance set in Awake and do nothing without it. isJoysticActive links press and
 * release, so a release with no press behind it is ignored.
 */
#include "framework/input/FloatingJoystick.h"

#include "engine/ui/PointerEventData.h"

namespace Orvane {

void FloatingJoystick::Reflect(Engine::TypeBuilder<FloatingJoystick>& t) {
    t.Base<Joystick>()
        .Field("backgroundActiveColor", &FloatingJoystick::backgroundActiveColor)
        .Field("backgroundDisableColor", &FloatingJoystick::backgroundDisableColor)
        .Field("handleActiveColor", &FloatingJoystick::handleActiveColor)
        .Field("handleDisableColor", &FloatingJoystick::handleDisableColor)
        .Field("pointerObject", &FloatingJoystick::pointerObject)
        .Field("tutorialAnimator", &FloatingJoystick::tutorialAnimator);
}

Engine::Event<>& FloatingJoystick::OnJoystickTouched() {
    // Created on first use and shared by all joysticks, so listeners can subscribe before one
    // exists and stay subscribed after it is gone.
    static Engine::Event<> event;
    return event;
}

void FloatingJoystick::Awake() { instance = this; }

void FloatingJoystick::OnDestroy() {
    // A joystick that has already been replaced by a newer one must not clear the newer one's
    // registration.
    if (instance.get() == this) instance.reset();
}

void FloatingJoystick::Start() {
    Joystick::Start();
    isJoysticActive = false;
    isTutorialDisplayed = false;
    // An animator assigned in data wins; the one on this object is only the fallback.
    if (!tutorialAnimator) tutorialAnimator = gameObject().GetComponent<Engine::Animator>();
    Paint(false);
    // Read before any press moves the background; ResetInput puts it back here.
    if (auto* b = background.get()) defaultAnchoredPosition = b->anchoredPosition();
}

void FloatingJoystick::Paint(bool active) {
    if (auto* b = backgroundImage.get()) b->SetColor(active ? backgroundActiveColor : backgroundDisableColor);
    if (auto* h = handleImage.get()) h->SetColor(active ? handleActiveColor : handleDisableColor);
}

void FloatingJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
    // Only the first press hides the tutorial. ActivateTutor clears the flag, so the next press
    // after it hides the tutorial again.
    if (!isTutorialDisplayed) {
        isTutorialDisplayed = true;
        if (auto* a = tutorialAnimator.get()) a->SetEnabled(false);
        if (auto* p = pointerObject.get()) p->SetActive(false);
    }
    if (auto* b = background.get()) b->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
    Paint(true);
    isJoysticActive = true;
    // Listeners run with isJoysticActive already true but before the base class has handled this
    // press.
    OnJoystickTouched().Invoke();
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(Engine::PointerEventData&) {
    if (!isJoysticActive) return;
    isJoysticActive = false;
    ResetInput();
}

void FloatingJoystick::ResetInput() {
    Joystick::ResetInput();
    Paint(false);
    if (auto* b = background.get()) b->SetAnchoredPosition(defaultAnchoredPosition);
}

void FloatingJoystick::ActivateTutor() {
    isTutorialDisplayed = false;
    if (auto* p = pointerObject.get()) p->SetActive(true);
    if (auto* a = tutorialAnimator.get()) a->SetEnabled(true);
}

void FloatingJoystick::HideAndResetInput() {
    // Clearing the flag first means that the release of a finger still down returns early in
    // OnPointerUp and doesn't reset a second time.
    isJoysticActive = false;
    ResetInput();
}

void FloatingJoystick::HideAndReset() {
    if (auto* j = instance.get()) j->HideAndResetInput();
}

void FloatingJoystick::DisableJoystick() {
    if (auto* j = instance.get()) {
        j->gameObject().SetActive(false);
        // The reset also ends a press in progress, so the joystick comes back centred and in its
        // resting colours when it is enabled again.
        j->HideAndResetInput();
    }
}

void FloatingJoystick::EnableJoystick() {
    if (auto* j = instance.get()) j->gameObject().SetActive(true);
}

void FloatingJoystick::SetCustomInput(const Engine::Vector3& value) {
    // Takes x and y and drops z: (0.5, 1, 3) becomes (0.5, 1). The handle and the colours are not
    // touched.
    if (auto* j = instance.get()) j->input = {value.x, value.y};
}

void FloatingJoystick::MakeTransparent() {
    // Changes the images only; the colour fields keep their values, and the next Paint applies
    // them again.
    if (auto* b = backgroundImage.get()) b->SetAlpha(0);
    if (auto* h = handleImage.get()) h->SetAlpha(0);
}

}  // namespace Orvane
