/*
 * Animates a hooks counter as its number changes. Show puts a number up at once and fades the
 * whole group in, while ChangeAmountNoAnimation swaps the number through a short fade of the text.
 * ChangeAmount does that swap too, and adds a bump of the icon and a red icon that falls and
 * fades. The tween callbacks hold handles and look their objects up again, so a tween that
 * outlives the panel does nothing.
 */
#include "fishing/FishingHookUIBehavior.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;

void FishingHookUIBehavior::Awake() {
    TakeGroup();
    gameObject().SetActive(false);
}

void FishingHookUIBehavior::TakeGroup() {
    // Show calls this as well as Awake, so the group is found whichever of the two runs first.
    if (!canvasGroup) canvasGroup = gameObject().GetComponent<Engine::CanvasGroup>();
}

void FishingHookUIBehavior::Show(int hooksAmount) {
    TakeGroup();
    gameObject().SetActive(true);
    shownAmount = hooksAmount;
    if (Engine::Text* text = hooksAmountText.get()) text->SetText(std::to_string(hooksAmount));
    if (Engine::CanvasGroup* group = canvasGroup.get()) {
        group->SetAlpha(0.0f);
        TE::DOFade(*group, 1.0f, 0.3f);
    }
    if (Engine::Image* red = redHookImage.get()) red->SetEnabled(false);
}

void FishingHookUIBehavior::ChangeAmountNoAnimation(int hooksAmount) {
    // The stored amount changes at once, so ShownAmount() runs ahead of the visible text until the
    // fade-out ends.
    shownAmount = hooksAmount;
    if (textCase) textCase->Kill();
    Engine::Text* text = hooksAmountText.get();
    if (!text) return;
    Engine::Handle<FishingHookUIBehavior> self(this);
    // The text is replaced while fully transparent, 0.15 s out and 0.15 s back in. textCase then
    // moves on to the second half, so a later change can kill whichever half is running.
    textCase = TE::DOFade(*text, 0.0f, 0.15f)->OnComplete([self, hooksAmount] {
        FishingHookUIBehavior* panel = self.get();
        Engine::Text* t = panel ? panel->hooksAmountText.get() : nullptr;
        if (!t) return;
        t->SetText(std::to_string(hooksAmount));
        panel->textCase = TE::DOFade(*t, 1.0f, 0.15f);
    });
}

void FishingHookUIBehavior::ChangeAmount(int hooksAmount) {
    ChangeAmountNoAnimation(hooksAmount);
    Engine::Handle<FishingHookUIBehavior> self(this);
    if (hookImage) {
        Tween::DoFloat(0.0f, 1.0f, 0.3f, [self](float t) {
            FishingHookUIBehavior* panel = self.get();
            Engine::Image* icon = panel ? panel->hookImage.get() : nullptr;
            if (icon) icon->transform().SetLocalScale(Engine::Vector3{panel->scaleCurve.Evaluate(t)});
        });
    }
    if (Engine::Image* red = redHookImage.get()) {
        red->SetEnabled(true);
        Engine::Color c = red->color();
        c.a = 0.0f;
        red->SetColor(c);
        Engine::Handle<Engine::Image> redRef(red);
        // The fades take 0.1 s and 0.9 s, together the 1 s of the fall below, so the red icon
        // turns invisible just as it reaches the bottom.
        TE::DOFade(*red, 1.0f, 0.1f)->OnComplete([redRef] {
            if (Engine::Image* r = redRef.get()) TE::DOFade(*r, 0.0f, 0.9f)->SetEasing(Ease::Type::SineOut);
        });
        Engine::RectTransform& rect = Engine::RectTransform::Of(red->gameObject());
        rect.SetAnchoredPosition({50.0f, 0.0f});
        TE::DOAnchoredPosition(rect, {50.0f, -100.0f}, 1.0f)->SetEasing(Ease::Type::SineOut);
    }
}

void FishingHookUIBehavior::Reflect(Engine::TypeBuilder<FishingHookUIBehavior>& t) {
    t.Field("hookImage", &FishingHookUIBehavior::hookImage)
        .Field("scaleCurve", &FishingHookUIBehavior::scaleCurve)
        .Field("hooksAmountText", &FishingHookUIBehavior::hooksAmountText)
        .Field("redHookImage", &FishingHookUIBehavior::redHookImage);
}

}  // namespace Orvane::Kelporia::Fishing
