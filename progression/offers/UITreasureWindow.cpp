/*
 * Offers a chest for a rewarded video, plays its opening and pays as it closes. Once the video is
 * rewarded, one of the two reward methods picks a panel and starts the preview; OnChestOpened, run
 * by the preview's event or directly, then reveals the reward. currentRewardPanel carries the
 * outcome: Show clears it, a reward method sets it, and Hide pays by it and clears it. Tween
 * callbacks hold handles, not raw pointers, because their objects may be gone when they run.
 */
#include "progression/offers/UITreasureWindow.h"

#include "engine/core/GameObject.h"
#include "engine/publisher/PublisherService.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "progression/offers/TreasureCallbacksReceivers.h"
#include "progression/offers/TreasureChestBehaviour.h"
#include "progression/offers/TreasurePreview.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kFadeInTime = 0.4f;       // seconds
constexpr float kFadeOutTime = 0.3f;
// Growing to the overshoot on opening, and shrinking from it on closing.
constexpr float kGrowTime = 0.3f;
// Between the overshoot and full size, in both directions.
constexpr float kSettleTime = 0.1f;
constexpr float kOvershoot = 1.1f;
constexpr float kChestFadeTime = 1.0f;
constexpr float kRevealTime = 0.4f;

void SetAlpha(Engine::Image& image, float alpha) {
    Engine::Color c = image.color();
    c.a = alpha;
    image.SetColor(c);
}
}  // namespace

void UITreasureWindow::Awake() {
    if (Engine::Button* b = openButton.get()) b->onClick.Add(this, &UITreasureWindow::OpenTreasureChest);
    for (const auto* close : {&closeButtonBig, &closeButtonCross})
        if (Engine::GameObject* go = close->get())
            if (auto* b = go->GetComponent<Engine::Button>()) b->onClick.Add(this, &UITreasureWindow::CloseButton);
}

void UITreasureWindow::SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.get()) go->SetActive(shown);
}

void UITreasureWindow::ShowCloseButtons(bool shown) {
    SetShown(closeButtonBig, shown);
    SetShown(closeButtonCross, shown);
}

void UITreasureWindow::Show() {
    UIController::SetGameUIInputState(false);
    FloatingJoystick::HideAndReset();
    if (Engine::RectTransform* panel = panelRectTransform.get()) panel->gameObject().SetActive(true);
    SetShown(openTreasurePanel, true);
    SetShown(rewardPanel, false);
    // A window closed before any opening must never pay.
    for (const auto* group : {&treasureMoneyRewardPanel, &treasureSkinRewardPanel})
        if (Engine::CanvasGroup* g = group->get()) g->gameObject().SetActive(false);
    // Hide pays only for a current panel that is also active; both conditions are undone here.
    currentRewardPanel.reset();
    if (Engine::Image* fade = fadeImage.get()) {
        SetAlpha(*fade, 0.0f);
        TweenExtensions::DOFade(*fade, FADE_ALPHA, kFadeInTime);
    }
    if (Engine::RectTransform* panel = panelRectTransform.get()) {
        // Grows from 0 to 1.1 in 0.3 s, then settles at 1 in 0.1 s, which ends together with the
        // 0.4 s fade.
        panel->transform().SetLocalScale(Engine::Vector3(0.0f));
        Engine::Handle<Engine::RectTransform> handle(panel);
        TweenExtensions::DOScale(panel->transform(), kOvershoot, kGrowTime)->SetEasing(Ease::Type::SineIn)->OnComplete([handle] {
            if (Engine::RectTransform* p = handle.get())
                TweenExtensions::DOScale(p->transform(), 1.0f, kSettleTime)->SetEasing(Ease::Type::SineIn);
        });
    }
}

void UITreasureWindow::OpenTreasureChest() {
    AdsManager::RewardedVideoName = RV_PLACEMENT;
    // The callback captures nothing and goes through static calls, so it holds no pointer to this
    // window while the video plays.
    AdsManager::ShowRewardBasedVideo(
        [](bool hasReward) {
            if (hasReward)
                TreasureChestBehaviour::OnChestOpened();
            else
                UIController::HidePage<UITreasureWindow>();  // no reward; the chest stays on deck
        },
        true);
}

// Picks the money panel without showing it: OnChestOpened reveals it later. The amount is only
// displayed here; the money itself is applied from Hide.
void UITreasureWindow::OpenTreasureMoneyRewardPanel(int moneyAmount) {
    currentRewardPanel = treasureMoneyRewardPanel;
    if (Engine::Image* image = rewardImage.get()) image->SetSprite(moneyRewardSprite);
    if (Engine::Text* text = moneyRewardText.get()) text->SetText(CurrenciesHelper::Format(moneyAmount));
    PlayChestOpenAnimation();
}

void UITreasureWindow::OpenTreasureSkinRewardPanel(PlayerSkinProduct* skin) {
    currentRewardPanel = treasureSkinRewardPanel;
    // A null skin still selects its panel and plays the opening; the image and text just keep what
    // they held.
    if (skin) {
        if (Engine::Image* image = rewardImage.get()) image->SetSprite(skin->UnlockedIcon());
        if (Engine::Text* text = skinDescriptionText.get()) text->SetText(skin->Description());
    }
    PlayChestOpenAnimation();
}

// Swaps the offer for the reward side, with the reward still hidden. The close buttons stay away
// until the reward panel has faded in, so they cannot close the window before that panel is active
// and Hide would pay for it.
void UITreasureWindow::PlayChestOpenAnimation() {
    SetShown(openTreasurePanel, false);
    SetShown(rewardPanel, true);
    if (Engine::Image* image = rewardImage.get()) image->gameObject().SetActive(false);
    if (Engine::Image* image = rewardShineImage.get()) image->gameObject().SetActive(false);
    // OnChestOpened fades this picture to 0, so each new opening has to make it opaque again.
    if (Engine::Image* chest = chestRawImage.get()) SetAlpha(*chest, 1.0f);
    ShowCloseButtons(false);
    if (TreasurePreview::OpenChest()) {
        // At most one listener: a second opening before the event arrives reuses the connection.
        if (!chestOpened) chestOpened = TreasureUICallbacksReceiver::OnChestOpened.Add(this, [this] { OnChestOpened(); });
    } else {
        OnChestOpened();  // nothing would report the preview open
    }
}

// Two sequences run side by side. The reward image and its shine grow at once over 0.4 s, while
// the chest picture fades for 1 s and only then lets the reward panel fade in for 0.4 s, so the
// close buttons return after about 1.4 s.
void UITreasureWindow::OnChestOpened() {
    // Each connection serves one opening; clearing it lets PlayChestOpenAnimation add the next.
    if (chestOpened) TreasureUICallbacksReceiver::OnChestOpened.Remove(chestOpened);
    chestOpened = {};
    Engine::Handle<UITreasureWindow> self(this);
    auto revealPanel = [self] {
        UITreasureWindow* window = self.get();
        // Read when the chest has faded, not when the fade starts: if Hide has run meanwhile, the
        // panel is empty and nothing is revealed on a closed window.
        Engine::CanvasGroup* panel = window ? window->currentRewardPanel.get() : nullptr;
        if (!panel) return;
        // From this moment Hide grants the reward, even if the fade below has not finished.
        panel->gameObject().SetActive(true);
        panel->SetAlpha(0.0f);
        TweenExtensions::DOFade(*panel, 1.0f, kRevealTime)->OnComplete([self] {
            if (UITreasureWindow* w = self.get()) w->ShowCloseButtons(true);
        });
    };
    if (Engine::Image* chest = chestRawImage.get())
        TweenExtensions::DOFade(*chest, 0.0f, kChestFadeTime)->SetEasing(Ease::Type::CubicIn)->OnComplete(revealPanel);
    else
        revealPanel();
    for (Engine::Image* image : {rewardImage.get(), rewardShineImage.get()}) {
        if (!image) continue;
        image->transform().SetLocalScale(Engine::Vector3(0.0f));
        image->gameObject().SetActive(true);
        TweenExtensions::DOScale(image->transform(), 1.0f, kRevealTime);
    }
    if (Engine::Image* image = rewardImage.get())
        if (auto* rect = image->gameObject().GetComponent<Engine::RectTransform>()) {
            const Engine::Vector2 place = rect->anchoredPosition();
            // Starts REVEAL_DROP under its own place and slides back: an image placed at y 40
            // starts at y -60.
            rect->SetAnchoredPosition(place - Engine::Vector2(0.0f, REVEAL_DROP));
            TweenExtensions::DOAnchoredPosition(*rect, place, kRevealTime);
        }
    Engine::PublisherService::Current().RewardedAdSuggested(RV_PLACEMENT, Engine::PublisherService::kDefaultRewardedPlacementType);
}

// Closing by button also gives up the chest; a video without a reward hides the page without that
// step.
void UITreasureWindow::CloseButton() {
    TreasureChestBehaviour::HideChest();
    UIController::HidePage<UITreasureWindow>();
}

void UITreasureWindow::Hide() {
    TreasurePreview::HideChest();
    if (Engine::Image* fade = fadeImage.get()) TweenExtensions::DOFade(*fade, 0.0f, kFadeOutTime);
    Engine::Handle<UITreasureWindow> self(this);
    auto finish = [self] {
        // The page may be shown again during the 0.4 s closing animation, and its canvas must then
        // stay on.
        if (UITreasureWindow* w = self.get(); w && !w->IsPageDisplayed()) w->DisableCanvas();
    };
    if (Engine::RectTransform* panel = panelRectTransform.get()) {
        Engine::Handle<Engine::RectTransform> handle(panel);
        // Swells to 1.1 in 0.1 s, then shrinks to 0 in 0.3 s, the opening in reverse.
        TweenExtensions::DOScale(panel->transform(), kOvershoot, kSettleTime)->OnComplete([handle, finish] {
            Engine::RectTransform* p = handle.get();
            if (!p) return;
            TweenExtensions::DOScale(p->transform(), 0.0f, kGrowTime)->SetEasing(Ease::Type::SineIn)->OnComplete(finish);
        });
    } else {
        finish();
    }
    // The reward is granted as the window closes after the opening.
    Engine::CanvasGroup* shown = currentRewardPanel.get();
    // A panel that was picked but not yet revealed is inactive and grants nothing.
    if (shown && shown->gameObject().activeSelf()) {
        // Money is applied by the callback given to the animation, a skin at once.
        if (shown == treasureMoneyRewardPanel.get())
            UIGame::PlayMoneyRewardAnimation([] { TreasureChestBehaviour::ApplyMoneyReward(); });
        else if (shown == treasureSkinRewardPanel.get())
            TreasureChestBehaviour::ApplySkinReward();
    }
    // Keeps a second Hide from paying again and a reveal still waiting for the chest fade from
    // showing its panel.
    currentRewardPanel.reset();
}

// Registers the public references by name; currentRewardPanel and chestOpened are run-time state
// and stay out.
void UITreasureWindow::Reflect(Engine::TypeBuilder<UITreasureWindow>& t) {
    t.Field("fadeImage", &UITreasureWindow::fadeImage)
        .Field("panelRectTransform", &UITreasureWindow::panelRectTransform)
        .Field("openTreasurePanel", &UITreasureWindow::openTreasurePanel)
        .Field("rewardPanel", &UITreasureWindow::rewardPanel)
        .Field("chestRawImage", &UITreasureWindow::chestRawImage)
        .Field("rewardImage", &UITreasureWindow::rewardImage)
        .Field("rewardShineImage", &UITreasureWindow::rewardShineImage)
        .Field("closeButtonBig", &UITreasureWindow::closeButtonBig)
        .Field("closeButtonCross", &UITreasureWindow::closeButtonCross)
        .Field("moneyRewardSprite", &UITreasureWindow::moneyRewardSprite)
        .Field("treasureMoneyRewardPanel", &UITreasureWindow::treasureMoneyRewardPanel)
        .Field("treasureSkinRewardPanel", &UITreasureWindow::treasureSkinRewardPanel)
        .Field("moneyRewardText", &UITreasureWindow::moneyRewardText)
        .Field("skinDescriptionText", &UITreasureWindow::skinDescriptionText)
        .Field("openButton", &UITreasureWindow::openButton);
}

}  // namespace Orvane::Kelporia
