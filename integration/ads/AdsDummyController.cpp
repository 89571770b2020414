#include "integration/ads/AdsDummyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "integration/ads/AdsData.h"
#include "integration/ads/AdsManager.h"

namespace Orvane::Kelporia {

void AdsDummyController::Reflect(Engine::TypeBuilder<AdsDummyController>& t) {
    t.Field("bannerObject", &AdsDummyController::bannerObject)
        .Field("interstitialObject", &AdsDummyController::interstitialObject)
        .Field("rewardedVideoObject", &AdsDummyController::rewardedVideoObject)
        .Field("closeInterstitialButton", &AdsDummyController::closeInterstitialButton)
        .Field("closeRewardedVideoButton", &AdsDummyController::closeRewardedVideoButton)
        .Field("getRewardButton", &AdsDummyController::getRewardButton);
}

// The canvas is kept across scene changes, because the handler holds on to this controller for
// later adverts. Buttons that are not assigned are skipped.
void AdsDummyController::Awake() {
    if (Engine::GameObject* banner = bannerObject.get()) bannerRect = &Engine::RectTransform::Of(*banner);
    gameObject().world().DontDestroyOnLoad(&gameObject());
    if (Engine::Button* b = closeInterstitialButton.get())
        b->onClick.Add(this, &AdsDummyController::CloseInterstitialButton);
    if (Engine::Button* b = closeRewardedVideoButton.get())
        b->onClick.Add(this, &AdsDummyController::CloseRewardedVideoButton);
    if (Engine::Button* b = getRewardButton.get()) b->onClick.Add(this, &AdsDummyController::GetRewardButton);
}

void AdsDummyController::Init(const AdsData& settings) {
    Engine::RectTransform* rect = bannerRect.get();
    if (!rect) return;
    // The anchors stretch the banner across the full width and pin it to one edge. The pivot lies
    // on that same edge, so at offset zero the banner stays wholly on screen: pivot y 1 hangs it
    // down from the top, pivot y 0 stands it on the bottom.
    if (settings.dummyContainer.bannerPosition == BannerPosition::Top) {
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    } else {
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    }
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void AdsDummyController::ShowBanner() {
    if (Engine::GameObject* o = bannerObject.get()) o->SetActive(true);
}

void AdsDummyController::HideBanner() {
    if (Engine::GameObject* o = bannerObject.get()) o->SetActive(false);
}

void AdsDummyController::ShowInterstitial() {
    if (Engine::GameObject* o = interstitialObject.get()) o->SetActive(true);
}

void AdsDummyController::CloseInterstitial() {
    if (Engine::GameObject* o = interstitialObject.get()) o->SetActive(false);
    AdsManager::OnInterstitialHiddenEvent.Invoke();
}

void AdsDummyController::ShowRewardedVideo() {
    if (Engine::GameObject* o = rewardedVideoObject.get()) o->SetActive(true);
}

void AdsDummyController::CloseRewardedVideo() {
    if (Engine::GameObject* o = rewardedVideoObject.get()) o->SetActive(false);
    AdsManager::OnRewardedAdHiddenEvent.Invoke();
}

// The callback is only queued here and runs when the queue is next drained, after the advert has
// been hidden.
void AdsDummyController::CloseInterstitialButton() {
    AdsManager::ExecuteInterstitialCallback(true);
    CloseInterstitial();
}

// Closing without the reward still answers the caller, with false, and so ends the wait that
// blocks further rewarded videos.
void AdsDummyController::CloseRewardedVideoButton() {
    AdsManager::ExecuteRewardVideoCallback(false);
    CloseRewardedVideo();
}

void AdsDummyController::GetRewardButton() {
    AdsManager::ExecuteRewardVideoCallback(true);
    CloseRewardedVideo();
}

}  // namespace Orvane::Kelporia
