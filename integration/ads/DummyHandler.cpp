/*
 * Stands in for a real provider: requests succeed at once by setting a flag and raising the loaded
 * event, and shows are passed to the canvas controller when there is one. The manager's static
 * events carry the outcome.
 */
#include "integration/ads/DummyHandler.h"

#include "integration/ads/AdsData.h"
#include "integration/ads/AdsDummyController.h"
#include "integration/ads/AdsManager.h"

namespace Orvane::Kelporia {

void DummyHandler::SetDummyController(AdsDummyController* controller) { dummyController_ = controller; }

void DummyHandler::Init(std::shared_ptr<AdsData> settings) {
    adsSettings = std::move(settings);
    // Set before the event below, so a listener that asks IsInitialized already gets true.
    isInitialized = true;
    AdsManager::SystemLog("[AdsManager]: Module " + ToString(moduleType) + " has initialized!");
    AdsManager::OnAdsModuleInitializedEvent.Invoke(moduleType);
}

void DummyHandler::ShowBanner() {
    if (AdsDummyController* c = dummyController_.get()) c->ShowBanner();
}

void DummyHandler::HideBanner() {
    if (AdsDummyController* c = dummyController_.get()) c->HideBanner();
}

void DummyHandler::DestroyBanner() {
    // The controller's banner is only hidden, so ShowBanner can bring it back.
    if (AdsDummyController* c = dummyController_.get()) c->HideBanner();
}

void DummyHandler::RequestInterstitial() {
    isInterstitialLoaded = true;
    AdsManager::OnInterstitialLoadedEvent.Invoke();
}

// The callback is neither kept nor called here.
void DummyHandler::ShowInterstitial(InterstitialCallback) {
    if (AdsDummyController* c = dummyController_.get()) c->ShowInterstitial();
    AdsManager::OnInterstitialDisplayedEvent.Invoke();
}

// Needs both a request and a live controller; the flag stays set after a show, so one request
// serves later ones too.
bool DummyHandler::IsInterstitialLoaded() { return isInterstitialLoaded && dummyController_; }

void DummyHandler::RequestRewardedVideo() {
    isRewardVideoLoaded = true;
    AdsManager::OnRewardedAdLoadedEvent.Invoke();
}

void DummyHandler::ShowRewardedVideo(RewardedVideoCallback) {
    if (AdsDummyController* c = dummyController_.get()) c->ShowRewardedVideo();
    AdsManager::OnRewardedAdDisplayedEvent.Invoke();
}

bool DummyHandler::IsRewardedVideoLoaded() { return isRewardVideoLoaded && dummyController_; }

}  // namespace Orvane::Kelporia
