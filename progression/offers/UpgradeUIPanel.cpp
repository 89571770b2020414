/*
 * Shows one upgrade and sells its next stage for money or a rewarded video. Both ways end in
 * UpgradeStage, and the panel is redrawn through the upgrade's OnUpgraded event and the window,
 * not by the button handlers. Until Initialise binds an upgrade, Redraw and both handlers do
 * nothing.
 */
#include "progression/offers/UpgradeUIPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "integration/ads/AdsManager.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/upgrades/BaseUpgrade.h"
#include "progression/offers/UIUpgradesWindow.h"

namespace Orvane::Kelporia {

void UpgradeUIPanel::Awake() {
    if (Engine::Button* b = purchaseButton.get()) b->onClick.Add(this, &UpgradeUIPanel::PurchaseButton);
    if (Engine::Button* b = purchaseAdButton.get()) b->onClick.Add(this, &UpgradeUIPanel::PurchaseAdButton);
}

void UpgradeUIPanel::Initialise(UIUpgradesWindow* window, BaseUpgrade* target) {
    uIUpgradesWindow = window;
    // The old listener is removed while upgrade still points to the object it was added to; after
    // the next line that object would be out of reach.
    if (upgrade && upgraded) upgrade->OnUpgraded.Remove(upgraded);
    upgrade = target;
    if (upgrade) upgraded = upgrade->OnUpgraded.Add(this, [] { UIUpgradesWindow::OnUpgraded(); });
    canvasGroup = gameObject().GetComponent<Engine::CanvasGroup>();
    if (Engine::Text* price = priceText.get()) priceCanvasGroup = price->gameObject().GetComponent<Engine::CanvasGroup>();
    // Comes after the two group lookups because Redraw sets the alpha of both.
    Redraw();
    if (!upgrade) return;
    if (Engine::Text* name = nameText.get()) name->SetText(upgrade->title);
    if (Engine::Image* icon = iconImage.get()) icon->SetSprite(upgrade->Icon());
}

void UpgradeUIPanel::Redraw() {
    if (!upgrade) return;
    const BaseUpgradeStage* next = upgrade->NextStage();
    auto show = [](const Engine::Handle<Engine::GameObject>& o, bool shown) {
        if (Engine::GameObject* go = o.get()) go->SetActive(shown);
    };
    if (Engine::GameObject* button = buttonImage ? &buttonImage->gameObject() : nullptr) button->SetActive(next != nullptr);
    show(adsButtonObject, next != nullptr);
    // Without a next stage this mark takes the place of both buttons.
    show(maxObject, next == nullptr);
    if (next) {
        const bool affordable = CurrenciesController::HasAmount(Currency::Type::Money, next->Price());
        if (Engine::Image* button = buttonImage.get()) button->SetSprite(affordable ? buttonActiveSprite : buttonDisableSprite);
        // Only the price is dimmed, to 0.6; the panel's own group returns to 1 below.
        if (Engine::CanvasGroup* group = priceCanvasGroup.get()) group->SetAlpha(affordable ? 1.0f : DISABLED_PRICE_ALPHA);
        if (Engine::Text* price = priceText.get()) price->SetText(CurrenciesHelper::Format(next->Price()));
    }
    if (Engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(1.0f);
    // The level is shown plus one: level 0 reads LVL 1, level 4 reads LVL 5.
    if (Engine::Text* level = levelText.get()) level->SetText(fmt::format(fmt::runtime(LEVEL), upgrade->UpgradeLevel() + 1));
}

void UpgradeUIPanel::PurchaseButton() {
    if (!upgrade || !upgrade->NextStage()) return;
    // Read before UpgradeStage, after which NextStage would give a later stage or null.
    const int price = upgrade->NextStage()->Price();
    // Redraw only changes the sprite of a button that is too expensive and leaves it active, so
    // the click has to check the balance itself.
    if (!CurrenciesController::HasAmount(Currency::Type::Money, price)) return;
    // Paid before the stage is raised, so a redraw set off by the upgrade compares prices with the
    // reduced balance.
    CurrenciesController::Substract(Currency::Type::Money, price, true);
    AnalyticsController::OnMoneySpent(Currency::Type::Money, static_cast<float>(price),
                                      AnalyticsController::GetPurchaseUpgradeEventName(upgrade->UpgradeType()), "0");
    upgrade->UpgradeStage();
}

void UpgradeUIPanel::PurchaseAdButton() {
    if (!upgrade || !upgrade->NextStage()) return;
    AdsManager::RewardedVideoName = AnalyticsController::GetUpgradeEventName(upgrade->UpgradeType());
    // The callback holds the upgrade, which the registry owns, and not this panel, which may be
    // gone when the video ends.
    BaseUpgrade* target = upgrade;
    // Remembers which stage was offered: if it is bought with money during the video, NextStage no
    // longer matches and the video raises nothing.
    const BaseUpgradeStage* stage = upgrade->NextStage();
    AdsManager::ShowRewardBasedVideo(
        [target, stage](bool hasReward) {
            // Only the stage the video was asked for, not one bought meanwhile.
            if (hasReward && target->NextStage() == stage) target->UpgradeStage();
        },
        true);
}

// Registers the references by name; the bound upgrade, the groups and the connection are set by
// Initialise instead.
void UpgradeUIPanel::Reflect(Engine::TypeBuilder<UpgradeUIPanel>& t) {
    t.Field("iconImage", &UpgradeUIPanel::iconImage)
        .Field("buttonImage", &UpgradeUIPanel::buttonImage)
        .Field("buttonActiveSprite", &UpgradeUIPanel::buttonActiveSprite)
        .Field("buttonDisableSprite", &UpgradeUIPanel::buttonDisableSprite)
        .Field("adsButtonObject", &UpgradeUIPanel::adsButtonObject)
        .Field("maxObject", &UpgradeUIPanel::maxObject)
        .Field("priceText", &UpgradeUIPanel::priceText)
        .Field("levelText", &UpgradeUIPanel::levelText)
        .Field("nameText", &UpgradeUIPanel::nameText)
        .Field("purchaseButton", &UpgradeUIPanel::purchaseButton)
        .Field("purchaseAdButton", &UpgradeUIPanel::purchaseAdButton);
}

}  // namespace Orvane::Kelporia
