/*
 * Flips the state on a release and moves the knob between -Travel() and +Travel(), by a tween
 * there and at once in SetStateImmediately. Both paths kill a running slide first, so an old one
 * can't go on moving the knob, and both repaint the labels.
 */
#include "framework/ui/SmartToggle.h"

#include "engine/core/GameObject.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {

void SmartToggle::Reflect(Engine::TypeBuilder<SmartToggle>& t) {
    t.Field("movableElement", &SmartToggle::movableElement)
        .Field("labels", &SmartToggle::labels)
        .Field("onColor", &SmartToggle::onColor)
        .Field("offColor", &SmartToggle::offColor)
        .Field("disabledColor", &SmartToggle::disabledColor)
        .Field("interactable", &SmartToggle::interactable);
}

float SmartToggle::Travel() const {
    const Engine::RectTransform* knob = movableElement.get();
    if (!knob) return 0;
    const float width = Engine::RectTransform::Of(gameObject()).rect().width;
    // A switch 100 wide with a knob 40 wide gives 30, so the knob runs from -30 to 30.
    return (width - knob->rect().width) * 0.5f;
}

void SmartToggle::Paint() {
    // The disabled colour wins over either state.
    const Engine::Color c = !interactable ? disabledColor : (state ? onColor : offColor);
    for (auto& l : labels)
        if (auto* g = l.get()) g->SetColor(c);
}

void SmartToggle::SetStateImmediately(bool value) {
    if (slideCase) slideCase->Kill();
    slideCase.reset();
    state = value;
    if (auto* knob = movableElement.get())
        knob->SetAnchoredPosition({state ? Travel() : -Travel(), knob->anchoredPosition().y});
    Paint();
}

void SmartToggle::SetInteractable(bool value) {
    interactable = value;
    Paint();
}

void SmartToggle::OnPointerUp(Engine::PointerEventData&) {
    if (!interactable) return;
    state = !state;
    if (slideCase) slideCase->Kill();
    if (auto* knob = movableElement.get())
        slideCase = TweenExtensions::DOAnchoredPosition(*knob, {state ? Travel() : -Travel(), knob->anchoredPosition().y},
                                                        SLIDE_TIME, true)
                        ->SetEasing(Ease::Type::CubicOut);
    Paint();
    // Comes last, so listeners see the new state and colours; SetStateImmediately raises no event.
    OnStateChanged.Invoke(state);
}

}  // namespace Orvane
