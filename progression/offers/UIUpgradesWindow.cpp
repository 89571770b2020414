/*
 * Lists the player's upgrades in pooled panels and keeps the affordability mark current. Init
 * builds the panels from the registry's upgrades, and Show slides the window in while they fade in
 * one after another. A finished upgrade comes back through the static OnUpgraded, which redraws
 * the panels and the mark, while a currency change refreshes the mark alone.
 */
#include "progression/offers/UIUpgradesWindow.h"

#include "engine/core/GameObject.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/pool/Pool.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/offers/UpgradeUIPanel.h"
#include "progression/ui/WindowSlide.h"

namespace Orvane::Kelporia {

void UIUpgradesWindow::Awake() {
    instance = this;
    if (Engine::Button* b = closeButton.get()) b->onClick.Add(this, &UIUpgradesWindow::CloseButton);
    // The mark on the in-game interface follows the money while the window is closed too (a
    // closed page's object is inactive), so the window listens for its whole life.
    currencyChanged = CurrenciesController::OnCurrencyAmountChanged().Add(this, [this](Currency::Type, int, int) {
        UpdateIndicatorIcon();
    });
}

void UIUpgradesWindow::OnDestroy() {
    // The listener captures this window, so it has to be removed before the object goes.
    if (currencyChanged) CurrenciesController::OnCurrencyAmountChanged().Remove(currencyChanged);
    currencyChanged = {};
    if (instance.get() == this) instance.reset();
}

void UIUpgradesWindow::Init() {
    Engine::Transform* container = containerObject.get();
    upgradesUIPool = std::make_shared<Pool>(PoolSettings(panelPrefab.name(), panelPrefab, 0, true, container));
    upgrades = UpgradesController::GetPlayerUpgrades();
    upgradeUIPanels.clear();
    for (BaseUpgrade* upgrade : upgrades) {
        Engine::GameObject* go = upgradesUIPool->GetPooledObject(false);
        UpgradeUIPanel* panel = go ? go->GetComponent<UpgradeUIPanel>() : nullptr;
        // An upgrade skipped here still counts for the mark, which goes by upgrades and not by
        // panels.
        if (!panel) continue;  // the pool has logged a template without a panel
        go->transform().SetLocalPosition(Engine::Vector3(0.0f));
        go->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
        go->transform().SetLocalScale(Engine::Vector3(1.0f));
        go->SetActive(true);
        panel->Initialise(this, upgrade);
        upgradeUIPanels.emplace_back(panel);
    }
    UpdateIndicatorIcon();
}

void UIUpgradesWindow::UpdateIndicatorIcon() {
    bool affordable = false;
    // A maxed-out upgrade has no next stage and cannot raise the mark; a single affordable one is
    // enough.
    for (BaseUpgrade* upgrade : upgrades)
        if (const BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr)
            if (CurrenciesController::HasAmount(next->CurrencyType(), next->Price())) affordable = true;
    if (Engine::GameObject* indicator = indicatorObject.get()) indicator->SetActive(affordable);
}

void UIUpgradesWindow::CloseButton() {
    // A click on a page that is already hidden must not start the closing slide again.
    if (IsPageDisplayed()) UIController::HidePage<UIUpgradesWindow>();
}

void UIUpgradesWindow::Show() {
    UIController::SetGameUIInputState(false);
    FloatingJoystick::HideAndReset();
    SlideWindowIn(fadeImage.get(), FADE_ALPHA, panelRectTransform.get(), HIDE_POSITION, DEFAULT_POSITION, ANIMATION_TIME);
    Redraw(true);
}

void UIUpgradesWindow::Hide() {
    Engine::Handle<UIUpgradesWindow> self(this);
    SlideWindowOut(fadeImage.get(), panelRectTransform.get(), HIDE_POSITION, ANIMATION_TIME, [self] {
        // If the page was shown again during the slide, its canvas stays on.
        if (UIUpgradesWindow* w = self.get(); w && !w->IsPageDisplayed()) w->DisableCanvas();
    });
}

// With animation, panel i starts to fade in after 0.2 + 0.09 * i seconds: the first at 0.2, the
// third at 0.38. A panel that is gone keeps its index, so the delays of the others do not shift.
void UIUpgradesWindow::Redraw(bool animation) {
    for (std::size_t i = 0; i < upgradeUIPanels.size(); ++i) {
        UpgradeUIPanel* panel = upgradeUIPanels[i].get();
        if (!panel) continue;
        panel->Redraw();
        Engine::CanvasGroup* group = panel->CanvasGroup();
        if (!group) continue;
        if (!animation) {
            group->SetAlpha(1.0f);
            continue;
        }
        // The panel's own Redraw has just set this alpha to 1, so it has to be zeroed after that
        // call.
        group->SetAlpha(0.0f);
        Engine::Handle<Engine::CanvasGroup> handle(group);
        Tween::DelayedCall(PANEL_DELAY + PANEL_STEP * static_cast<float>(i), [handle] {
            if (Engine::CanvasGroup* g = handle.get()) TweenExtensions::DOFade(*g, 1.0f, PANEL_FADE_TIME)->SetEasing(Ease::Type::SineOut);
        });
    }
}

void UIUpgradesWindow::OnUpgraded() {
    UIUpgradesWindow* window = instance.get();
    if (!window) return;
    // Spending on one upgrade can put the others out of reach, so all panels are redrawn, directly
    // and without the fade.
    for (const auto& handle : window->upgradeUIPanels)
        if (UpgradeUIPanel* panel = handle.get()) panel->Redraw();
    // The currency listener is not enough: an upgrade earned by a video changes the next price
    // without spending money.
    window->UpdateIndicatorIcon();
}

void UIUpgradesWindow::Reflect(Engine::TypeBuilder<UIUpgradesWindow>& t) {
    t.Field("fadeImage", &UIUpgradesWindow::fadeImage)
        .Field("panelRectTransform", &UIUpgradesWindow::panelRectTransform)
        .Field("indicatorObject", &UIUpgradesWindow::indicatorObject)
        .Field("panelPrefab", &UIUpgradesWindow::panelPrefab)
        .Field("containerObject", &UIUpgradesWindow::containerObject)
        .Field("closeButton", &UIUpgradesWindow::closeButton);
}

}  // namespace Orvane::Kelporia
