/*
 * Drives one currency panel: it binds the panel to a currency, writes the formatted amount and
 * animates showing and hiding. Initialise comes first and leaves the panel transparent, so Show or
 * ShowImmediately has to follow. Showing and hiding share fadeTweenCase, and each kills the
 * running animation before starting, so the latest call wins.
 */
#include "framework/currencies/CurrencyUI.h"

#include "engine/core/GameObject.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/currencies/Currency.h"
#include "framework/currencies/IBounceEffect.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {

void CurrencyUI::Reflect(Engine::TypeBuilder<CurrencyUI>& t) {
    t.Field("text", &CurrencyUI::text)
        .Field("icon", &CurrencyUI::icon)
        .Field("canvasGroup", &CurrencyUI::canvasGroup)
        .Field("rectTransform", &CurrencyUI::rectTransform)
        .Field("layoutElement", &CurrencyUI::layoutElement)
        .Field("bounce", &CurrencyUI::bounce);
}

void CurrencyUI::Initialise(Currency& c) {
    currency = &c;
    KillFade();
    if (auto* g = canvasGroup.get()) g->SetAlpha(0);
    if (auto* l = layoutElement.get()) l->SetPreferredHeight(PANEL_HEIGHT);
    if (auto* i = icon.get()) i->SetSprite(c.Icon());
    Redraw();
}

void CurrencyUI::KillFade() {
    if (fadeTweenCase) fadeTweenCase->Kill();
    fadeTweenCase.reset();
}

void CurrencyUI::Show() {
    KillFade();
    gameObject().SetActive(true);
    // The fade starts from the present alpha, so a panel caught halfway through hiding brightens
    // from there without a jump.
    if (auto* g = canvasGroup.get()) fadeTweenCase = TweenExtensions::DOFade(*g, 1, 0.3f);
}

void CurrencyUI::ShowImmediately() {
    KillFade();
    gameObject().SetActive(true);
    if (auto* g = canvasGroup.get()) g->SetAlpha(1);
    if (auto* l = layoutElement.get()) l->SetPreferredHeight(PANEL_HEIGHT);
}

// The two steps run one after the other, 0.6 s in total. The fold takes over fadeTweenCase from
// the fade, so KillFade stops whichever step is running. A missing canvas group or layout element
// skips its step, and the panel is still deactivated.
void CurrencyUI::Hide() {
    KillFade();
    Engine::Handle<CurrencyUI> self(this);
    auto folded = [self] {
        if (auto* p = self.get()) p->gameObject().SetActive(false);
    };
    auto fold = [self, folded] {
        CurrencyUI* p = self.get();
        if (!p) return;
        if (auto* l = p->layoutElement.get()) {
            p->fadeTweenCase =
                TweenExtensions::DOPreferredHeight(*l, 0, 0.3f)->SetEasing(Ease::Type::QuadOut)->OnComplete(folded);
        } else {
            folded();
        }
    };
    if (auto* g = canvasGroup.get())
        fadeTweenCase = TweenExtensions::DOFade(*g, 0, 0.3f)->OnComplete(fold);
    else
        fold();
}

void CurrencyUI::Redraw() {
    // Without a currency there is no amount to ask for, so the text stays as it is.
    if (currency) SetAmount(CurrenciesController::Get(currency->CurrencyType()));
}

void CurrencyUI::SetAmount(int amount) {
    if (auto* t = text.get()) t->SetText(CurrenciesHelper::Format(amount));
}

void CurrencyUI::Bounce() {
    if (auto* b = dynamic_cast<IBounceEffect*>(bounce.get())) b->Bounce();
}

// A panel that is still fading counts as visible until its alpha reaches 0; without a canvas group
// only the active flag decides.
bool CurrencyUI::IsVisible() const {
    if (!gameObject().activeSelf()) return false;
    auto* g = canvasGroup.get();
    return !g || g->alpha() > 0;
}

}  // namespace Orvane
