/*
 * Shows the progress towards one requested fish: its icon, the caught and wanted amounts, and a
 * check mark once they match. Show resets the row and fades it in, and ChangeAmount swaps the
 * caught number through a fade. On reaching the maximum it also schedules ShowCheckmark, which
 * fades both texts out and the mark in. amountTextCase and checkmarkCase keep hold of animations
 * that a later call may need to stop, and the callbacks go through handles, so a destroyed row or
 * image is skipped.
 */
#include "fishing/FishingRequirementsUIBehavior.h"

#include <string>

#include "engine/core/GameObject.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;

namespace {
void SetAlpha(Engine::Text* text, float alpha) {
    if (!text) return;
    Engine::Color c = text->color();
    c.a = alpha;
    text->SetColor(c);
}
}  // namespace

void FishingRequirementsUIBehavior::Awake() { TakeGroup(); }

void FishingRequirementsUIBehavior::TakeGroup() {
    // Found components are kept, so further calls look up only what is still absent. Show calls
    // this too and doesn't depend on Awake having run.
    if (!canvasGroup) canvasGroup = gameObject().GetComponent<Engine::CanvasGroup>();
    if (!fishImageOutline && fishImage) fishImageOutline = fishImage->gameObject().GetComponent<Engine::Outline>();
    if (!checkmarkOutline && checkmarkImage) checkmarkOutline = checkmarkImage->gameObject().GetComponent<Engine::Outline>();
}

std::shared_ptr<TweenCaseFloat> FishingRequirementsUIBehavior::DoOutlineSize(Engine::Outline& outline, float size, float time) {
    Engine::Handle<Engine::Outline> rim(&outline);
    // One value drives both axes, so the outline spreads evenly from nothing to the given size.
    return Tween::DoFloat(0.0f, size, time, [rim](float v) {
        if (Engine::Outline* o = rim.get()) o->SetEffectDistance({v, v});
    });
}

void FishingRequirementsUIBehavior::GrowOutline(const Engine::Handle<Engine::Outline>& outline) {
    Engine::Outline* rim = outline.get();
    if (!rim) return;
    rim->SetEnabled(true);
    // The distance is zeroed before the tween starts, so the outline doesn't appear for a moment
    // at its former size.
    rim->SetEffectDistance({0.0f, 0.0f});
    DoOutlineSize(*rim, OUTLINE_SIZE, OUTLINE_TIME);
}

void FishingRequirementsUIBehavior::Show(Fishing::FishType type, std::shared_ptr<Engine::Sprite> fishIcon,
                                         int maxAmount_) {
    TakeGroup();
    fishType = type;
    if (Engine::Image* icon = fishImage.get()) icon->SetSprite(std::move(fishIcon));
    // ShowCheckmark leaves the texts disabled and transparent and the mark enabled. A reused row
    // therefore needs all of that undone, here and in the alpha resets below.
    if (Engine::Text* text = amountText.get()) text->SetEnabled(true);
    if (Engine::Text* text = maxAmountText.get()) text->SetEnabled(true);
    if (Engine::Image* mark = checkmarkImage.get()) mark->SetEnabled(false);
    maxAmount = maxAmount_;
    amount = 0;
    if (amountTextCase) amountTextCase->Kill();
    // A check mark still waiting for the previous fish would otherwise appear on the new one.
    if (checkmarkCase) checkmarkCase->Kill();
    if (Engine::Text* text = amountText.get()) text->SetText("0");
    if (Engine::Text* text = maxAmountText.get()) text->SetText("/" + std::to_string(maxAmount));
    SetAlpha(amountText.get(), 1.0f);
    SetAlpha(maxAmountText.get(), 1.0f);
    if (Engine::Outline* rim = fishImageOutline.get()) rim->SetEnabled(false);
    if (Engine::CanvasGroup* group = canvasGroup.get()) {
        group->SetAlpha(0.0f);
        Engine::Handle<Engine::Outline> rim = fishImageOutline;
        // The outline grows only after the 0.3 s fade-in. A row without a canvas group has no fade
        // to wait for and grows it at once.
        TE::DOFade(*group, 1.0f, 0.3f)->OnComplete([rim] { GrowOutline(rim); });
    } else {
        GrowOutline(fishImageOutline);
    }
}

void FishingRequirementsUIBehavior::ChangeAmount(int amount_) {
    // Repeating the same amount neither restarts the fade nor schedules a second check mark. Show
    // sets the amount to 0, so ChangeAmount(0) straight after it does nothing.
    if (amount_ == amount) return;
    amount = amount_;
    if (amountTextCase) amountTextCase->Kill();
    Engine::Text* text = amountText.get();
    if (!text) return;
    Engine::Handle<FishingRequirementsUIBehavior> self(this);
    const int shown = amount;
    amountTextCase = TE::DOFade(*text, 0.0f, 0.15f)->OnComplete([self, shown] {
        FishingRequirementsUIBehavior* row = self.get();
        Engine::Text* t = row ? row->amountText.get() : nullptr;
        if (!t) return;
        t->SetText(std::to_string(shown));
        row->amountTextCase = TE::DOFade(*t, 1.0f, 0.15f);
    });
    // With a maximum of 3, the amounts 1 and 2 only swap the number, while 3 also schedules the
    // mark. The delay matters because ShowCheckmark kills amountTextCase, which has only just
    // begun to bring in the last number.
    if (amount == maxAmount) {
        checkmarkCase = Tween::DelayedCall(CHECKMARK_DELAY, [self] {
            if (FishingRequirementsUIBehavior* row = self.get()) row->ShowCheckmark();
        });
    }
}

void FishingRequirementsUIBehavior::ShowCheckmark() {
    if (amountTextCase) amountTextCase->Kill();
    if (Engine::Text* text = amountText.get()) amountTextCase = TE::DOFade(*text, 0.0f, 0.3f);
    Engine::Text* requested = maxAmountText.get();
    if (!requested) return;
    Engine::Handle<FishingRequirementsUIBehavior> self(this);
    // The steps follow one another through the callbacks: 0.3 s for the texts to fade out, 0.3 s
    // for the mark to fade in, then the outline. The mark therefore never overlaps the fading
    // maximum.
    TE::DOFade(*requested, 0.0f, 0.3f)->OnComplete([self] {
        FishingRequirementsUIBehavior* row = self.get();
        if (!row) return;
        if (Engine::Text* t = row->amountText.get()) t->SetEnabled(false);
        if (Engine::Text* t = row->maxAmountText.get()) t->SetEnabled(false);
        if (Engine::Image* mark = row->checkmarkImage.get()) {
            mark->SetEnabled(true);
            // The outline stays off while the mark is still transparent; GrowOutline enables it
            // again at the end of the fade.
            if (Engine::Outline* rim = row->checkmarkOutline.get()) rim->SetEnabled(false);
            Engine::Color c = mark->color();
            c.a = 0.0f;
            mark->SetColor(c);
            Engine::Handle<Engine::Outline> rim = row->checkmarkOutline;
            TE::DOFade(*mark, 1.0f, 0.3f)->OnComplete([rim] { GrowOutline(rim); });
        }
    });
}

void FishingRequirementsUIBehavior::Reflect(Engine::TypeBuilder<FishingRequirementsUIBehavior>& t) {
    // The outlines and the canvas group are not registered because TakeGroup finds them on the
    // objects themselves.
    t.Field("fishImage", &FishingRequirementsUIBehavior::fishImage)
        .Field("amountText", &FishingRequirementsUIBehavior::amountText)
        .Field("maxAmountText", &FishingRequirementsUIBehavior::maxAmountText)
        .Field("checkmarkImage", &FishingRequirementsUIBehavior::checkmarkImage);
}

}  // namespace Orvane::Kelporia::Fishing
