/*
 * Fills and drives the window that sells one upgrade stage. SetUpgrade has to come before the page
 * is shown, since it binds the zone and the upgrade that both ways of buying read later.
 * PurchaseButton takes the money at once, while RewardedVideoButton waits for the video's
 * callback. Both end in CompletePurchase, which raises the stage, closes the page and tells the
 * zone.
 */
#include "progression/offers/PremiumUpgradeWindow.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/publisher/PublisherService.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/upgrades/BaseUpgrade.h"
#include "progression/offers/RewardedVideoPurchaseZoneBehaviour.h"
#include "progression/ui/WindowSlide.h"

namespace Orvane::Kelporia {

void PremiumUpgradeWindow::Awake() {
    if (Engine::Button* b = closeButton.get()) b->onClick.Add(this, &PremiumUpgradeWindow::CloseButton);
    if (Engine::Button* b = purchaseButton.get()) b->onClick.Add(this, &PremiumUpgradeWindow::PurchaseButton);
    if (Engine::Button* b = rewardedVideoButton.get()) b->onClick.Add(this, &PremiumUpgradeWindow::RewardedVideoButton);
}

void PremiumUpgradeWindow::Init() {
    // The group sits on the price's own object and is cached here so that SetUpgrade can dim the
    // price.
    if (Engine::Text* price = priceText.get()) priceCanvasGroup = price->gameObject().GetComponent<Engine::CanvasGroup>();
}

void PremiumUpgradeWindow::SetUpgrade(RewardedVideoPurchaseZoneBehaviour* zone, BaseUpgrade* target) {
    rewardedVideoPurchaseZoneBehaviour = zone;
    targetUpgrade = target;
    // Cleared before the early returns, so a null target or an upgrade with no stage left does not
    // keep the stage of the previous offer.
    nextUpgradeStage = nullptr;
    if (!target) return;
    upgradeAnalyticsEvent = AnalyticsController::GetUpgradeEventName(target->UpgradeType());
    nextUpgradeStage = target->NextStage();
    if (!nextUpgradeStage) return;
    // This decides only the look: with too little money the button gets its other sprite and the
    // price drops to an alpha of 0.6. The balance is tested again when the button is pressed, as
    // it may change while the window is open.
    const bool affordable = CurrenciesController::HasAmount(Currency::Type::Money, nextUpgradeStage->Price());
    if (Engine::Image* button = buttonImage.get()) button->SetSprite(affordable ? buttonActiveSprite : buttonDisableSprite);
    if (Engine::CanvasGroup* group = priceCanvasGroup.get()) group->SetAlpha(affordable ? 1.0f : DISABLED_PRICE_ALPHA);
    if (Engine::Image* preview = previewImage.get()) preview->SetSprite(nextUpgradeStage->PremiumPreviewSprite());
    if (Engine::Text* price = priceText.get()) price->SetText(CurrenciesHelper::Format(nextUpgradeStage->Price()));
    Engine::PublisherService::Current().RewardedAdSuggested(upgradeAnalyticsEvent,
                                                           Engine::PublisherService::kDefaultRewardedPlacementType);
}

void PremiumUpgradeWindow::Show() {
    UIController::SetGameUIInputState(false);
    FloatingJoystick::HideAndReset();
    SlideWindowIn(fadeImage.get(), FADE_ALPHA, panelRectTransform.get(), HIDE_POSITION, DEFAULT_POSITION, ANIMATION_TIME);
}

void PremiumUpgradeWindow::Hide() {
    // The slide takes half a second and the window may be gone by its end. The handle then gives
    // null and the callback does nothing.
    Engine::Handle<PremiumUpgradeWindow> self(this);
    SlideWindowOut(fadeImage.get(), panelRectTransform.get(), HIDE_POSITION, ANIMATION_TIME, [self] {
        // Opened again while on its way out: the new offer stays.
        if (PremiumUpgradeWindow* window = self.get(); window && !window->IsPageDisplayed()) window->DisableCanvas();
    });
}

void PremiumUpgradeWindow::CloseButton() { UIController::HidePage<PremiumUpgradeWindow>(); }

void PremiumUpgradeWindow::PurchaseButton() {
    if (!targetUpgrade || !targetUpgrade->NextStage()) return;
    // Read at the press and kept as a number, because CompletePurchase moves the upgrade on to
    // another stage. The amount checked, charged and reported is therefore the same.
    const int price = targetUpgrade->NextStage()->Price();
    if (!CurrenciesController::HasAmount(Currency::Type::Money, price)) return;
    CurrenciesController::Substract(Currency::Type::Money, price, true);
    AnalyticsController::OnMoneySpent(
        Currency::Type::Money, static_cast<float>(price),
        fmt::format("Premium {}", AnalyticsController::GetPurchaseUpgradeEventName(targetUpgrade->UpgradeType())), "0");
    CompletePurchase();
}

void PremiumUpgradeWindow::RewardedVideoButton() {
    if (!targetUpgrade || !targetUpgrade->NextStage()) return;
    AdsManager::RewardedVideoName = upgradeAnalyticsEvent;
    Engine::Handle<PremiumUpgradeWindow> self(this);
    // The callback compares these two pointers with the state at its own time. If stage 2 was
    // asked for and then bought with money while the video ran, NextStage gives stage 3 or null,
    // the pointers differ and no further stage is given.
    BaseUpgrade* upgrade = targetUpgrade;
    const BaseUpgradeStage* stage = upgrade->NextStage();
    AdsManager::ShowRewardBasedVideo(
        [self, upgrade, stage](bool hasReward) {
            // The tests below run from left to right, so the window is read only if it still
            // exists.
            PremiumUpgradeWindow* window = self.get();
            // Only the stage the video was asked for: not one bought meanwhile, nor another offer.
            if (!hasReward || !window || window->targetUpgrade != upgrade || upgrade->NextStage() != stage) return;
            window->CompletePurchase();
        },
        true);
}

// Does not test targetUpgrade itself, so a caller must have done so first, as both do.
void PremiumUpgradeWindow::CompletePurchase() {
    targetUpgrade->UpgradeStage();
    UIController::HidePage<PremiumUpgradeWindow>();
    // The zone may have been destroyed meanwhile; the purchase stands and only its shrinking is
    // skipped.
    if (RewardedVideoPurchaseZoneBehaviour* zone = rewardedVideoPurchaseZoneBehaviour.get()) zone->OnUpgradePurchased();
}

void PremiumUpgradeWindow::Reflect(Engine::TypeBuilder<PremiumUpgradeWindow>& t) {
    // Just the fields set from scene data are listed. The offer and the price's canvas group are
    // filled at run time by SetUpgrade and Init.
    t.Field("fadeImage", &PremiumUpgradeWindow::fadeImage)
        .Field("panelRectTransform", &PremiumUpgradeWindow::panelRectTransform)
        .Field("previewImage", &PremiumUpgradeWindow::previewImage)
        .Field("buttonImage", &PremiumUpgradeWindow::buttonImage)
        .Field("priceText", &PremiumUpgradeWindow::priceText)
        .Field("buttonActiveSprite", &PremiumUpgradeWindow::buttonActiveSprite)
        .Field("buttonDisableSprite", &PremiumUpgradeWindow::buttonDisableSprite)
        .Field("closeButton", &PremiumUpgradeWindow::closeButton)
        .Field("purchaseButton", &PremiumUpgradeWindow::purchaseButton)
        .Field("rewardedVideoButton", &PremiumUpgradeWindow::rewardedVideoButton);
}

}  // namespace Orvane::Kelporia
