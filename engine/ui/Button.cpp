/*
 * Turns pointer events into clicks and keeps a graphic's tint in step with the button's state. The
 * pointer handlers and setters change the state and then call UpdateTransition, which works out
 * the colour afresh from the flags, so calling it again does no harm. Code that lets go of a
 * graphic sets its tint back to white first.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Button::ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable_)
        .Field("transition", &Button::transition_)
        .Field("colors", &Button::colors_)
        .Field("targetGraphic", &Button::targetGraphic_);
}

Button::~Button() {
    // Covers a button destroyed without OnDisable having cleared the flag; the UI system must not
    // keep a pointer to it.
    if (registered_)
        if (auto* ui = gameObject().world().findService<UiSystem>()) ui->Unregister(*this);
}

void Button::SetInteractable(bool v) {
    interactable_ = v;
    // Drops the press, so that a button made interactable again does not come back looking
    // pressed.
    if (!v) pressed_ = false;
    UpdateTransition();
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(gameObject()); }

void Button::SetTransition(Transition t) {
    // Leaving the tint restores the graphic's own colour.
    if (transition_ == Transition::ColorTint && t != Transition::ColorTint)
        if (Graphic* g = targetGraphic()) g->SetTintColor(Color::White());
    transition_ = t;
    UpdateTransition();
}

void Button::SetColors(const ColorBlock& c) {
    colors_ = c;
    UpdateTransition();
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    // With parts present their graphic is the answer even when null; the component search serves
    // objects without parts.
    const UiParts* parts = RectTransform::PartsOf(gameObject());
    return parts ? parts->graphic : gameObject().GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* g) {
    // The old graphic is looked up before the handle changes, as targetGraphic() would otherwise
    // give the new one. Passing null goes back to the object's own graphic.
    if (Graphic* old = targetGraphic(); old && old != g && transition_ == Transition::ColorTint)
        old->SetTintColor(Color::White());
    targetGraphic_ = g;
    UpdateTransition();
}

void Button::OnPointerDown(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    pressed_ = true;
    UpdateTransition();
}

void Button::OnPointerUp(PointerEventData&) {
    // No interactable check here: a press has to end even if the button was disabled while held.
    pressed_ = false;
    UpdateTransition();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::UpdateTransition() {
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    // Disabled wins over pressed, and pressed over normal.
    Color c = !IsInteractable() ? colors_.disabledColor : pressed_ ? colors_.pressedColor : colors_.normalColor;
    const float m = std::clamp(colors_.colorMultiplier, 1.0f, 5.0f);
    // Alpha is scaled like the other channels. With a multiplier of 1.5 the default disabled
    // colour goes from 0.78431 to 1 (1.176 capped) and its alpha from 0.50196 to about 0.753.
    c = {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)};
    g->SetTintColor(c);
}

void Button::Awake() { RectTransform::Of(gameObject()); }

void Button::OnEnable() {
    UiSystem::Of(gameObject().world()).Register(*this);
    registered_ = true;
    UpdateTransition();
}

void Button::OnDisable() {
    // A button disabled while held may get no pointer-up, so the press is cleared here.
    pressed_ = false;
    if (auto* ui = gameObject().world().findService<UiSystem>()) ui->Unregister(*this);
    registered_ = false;
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = targetGraphic()) g->SetTintColor(Color::White());
}

}  // namespace Engine
