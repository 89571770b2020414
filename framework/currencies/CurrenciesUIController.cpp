/*
 * Shows currency panels taken from a pool and registers at most one per type in activePanelsUI.
 * Initialise builds the pool and shows the currencies that are always displayed; others appear
 * through ActivateCurrency, called directly or when RedrawCurrency finds no panel, and leave by a
 * delayed call or DisableCurrency. Hiding a panel must go with erasing its entry, because the
 * entry decides whether the next activation reuses the panel or takes another.
 */
#include "framework/currencies/CurrenciesUIController.h"

#include "engine/core/GameObject.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrencyUI.h"
#include "framework/core/CoreExtensions.h"
#include "framework/pool/PoolSettings.h"
#include "framework/tween/Tween.h"

namespace Orvane {

void CurrenciesUIController::Reflect(Engine::TypeBuilder<CurrenciesUIController>& t) {
    t.Field("panelObject", &CurrenciesUIController::panelObject)
        .Field("parentTrasnform", &CurrenciesUIController::parentTrasnform);
}

void CurrenciesUIController::Initialise(std::vector<Currency>& list) {
    currencies = &list;
    panelPool = std::make_shared<PoolGeneric<CurrencyUI>>(PoolSettings("Currency Panel", panelObject, 3, true));
    activePanelsUI.clear();
    for (Currency& c : list) {
        if (!c.DisplayAlways()) continue;
        if (CurrencyUI* panel = TakePanel(c)) {
            panel->Show();
            activePanelsUI[static_cast<int>(c.CurrencyType())] = panel;
        }
    }
}

CurrencyUI* CurrenciesUIController::TakePanel(Currency& currency) {
    // No pool exists before Initialise, so callers must handle a null result.
    CurrencyUI* panel = panelPool ? panelPool->GetPooledComponent(true) : nullptr;
    if (!panel) return nullptr;
    Engine::Transform& t = panel->transform();
    t.SetParent(parentTrasnform.get(), true);
    // Follows SetParent, as local values are relative to the new parent.
    CoreExtensions::ResetLocal(t);
    t.SetAsLastSibling();
    panel->Initialise(currency);
    return panel;
}

CurrencyUI* CurrenciesUIController::GetCurrencyUI(Currency::Type type) const {
    auto it = activePanelsUI.find(static_cast<int>(type));
    return it == activePanelsUI.end() ? nullptr : it->second.get();
}

void CurrenciesUIController::RedrawCurrency(Currency::Type type, int amount) {
    if (CurrencyUI* panel = GetCurrencyUI(type)) {
        panel->SetAmount(amount);
        panel->Bounce();
    } else {
        // The amount is not passed on: the new panel gets the Currency itself, which the
        // controller updates before it calls here.
        ActivateCurrency(type, false);
    }
}

void CurrenciesUIController::ScheduleHide(Currency::Type type, CurrencyUI& panel) {
    // Keeps one pending hide per panel; the old delay would otherwise fire early and remove the
    // type's entry.
    if (panel.disableTweenCase) panel.disableTweenCase->Kill();
    // The callback runs later, when this controller or the panel may be gone, so it holds handles
    // and tests them.
    Engine::Handle<CurrenciesUIController> self(this);
    Engine::Handle<CurrencyUI> target(&panel);
    panel.disableTweenCase = Tween::DelayedCall(DISALBE_PANEL_IN_SECONDS, [self, target, type] {
        CurrencyUI* p = target.get();
        if (!p) return;
        // Forgotten first, so later code does not kill a delay that has already run.
        p->disableTweenCase.reset();
        p->Hide();
        if (auto* c = self.get()) c->activePanelsUI.erase(static_cast<int>(type));
    });
}

void CurrenciesUIController::ActivateCurrency(Currency::Type type, bool doNotHide) {
    Currency* currency = CurrenciesController::GetCurrency(type);
    if (!currency) return;
    if (CurrencyUI* panel = GetCurrencyUI(type)) {
        // A currency that is always displayed gets no hide delay and only needs the redraw.
        if (!currency->DisplayAlways()) {
            panel->ShowImmediately();
            if (doNotHide) {
                if (panel->disableTweenCase) panel->disableTweenCase->Kill();
                panel->disableTweenCase.reset();
            } else {
                ScheduleHide(type, *panel);
            }
        }
        panel->Redraw();
        return;
    }
    CurrencyUI* panel = TakePanel(*currency);
    if (!panel) return;
    panel->Show();
    activePanelsUI[static_cast<int>(type)] = panel;
    if (!currency->DisplayAlways() && !doNotHide) ScheduleHide(type, *panel);
}

void CurrenciesUIController::ActivateAllExistingCurrencies() {
    if (!currencies) return;
    for (Currency& c : *currencies) ActivateCurrency(c.CurrencyType(), false);
}

void CurrenciesUIController::DisableCurrency(Currency::Type type) {
    CurrencyUI* panel = GetCurrencyUI(type);
    if (!panel || !panel->GetCurrency() || panel->GetCurrency()->DisplayAlways()) return;
    // Cancelled before the entry goes, or the delay could later remove a newer panel's entry for
    // the same type.
    if (panel->disableTweenCase) panel->disableTweenCase->Kill();
    panel->disableTweenCase.reset();
    panel->Hide();
    activePanelsUI.erase(static_cast<int>(type));
}

}  // namespace Orvane
