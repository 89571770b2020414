/*
 * Connects the publisher's ad service to AdsManager. Init either goes on at once or waits for the
 * service's ready signal; both ways queue the same main-thread step, which subscribes to the
 * reports, requests the banner and announces the module. After that, show calls go to the service
 * and results come back through the report methods, which queue the logging, the AdsManager events
 * and the state changes. The queued set-up captures this, so the handler must still exist when the
 * main thread reaches it.
 */
#include "integration/ads/VantorHandler.h"

#include "engine/publisher/PublisherService.h"
#include "integration/ads/AdsData.h"
#include "integration/ads/AdsManager.h"

namespace Orvane::Kelporia {
namespace {

Engine::PublisherService& Service() { return Engine::PublisherService::Current(); }

}  // namespace

void VantorHandler::Init(std::shared_ptr<AdsData> settings) {
    // Stored before the early return, so a second Init still replaces the settings although the
    // set-up is not repeated.
    adsSettings = std::move(settings);
    AdsManager::SystemLog("[AdsManager]: Vantor Advertisement is trying to initialize!");
    if (isInitialized || readyConnection_) return;  // started already (consent given twice)
    Engine::PublisherService& service = Service();
    if (service.IsInitialized())
        OnVantorInitialized();
    else
        readyConnection_ = service.initialized.Connect([this] { OnVantorInitialized(); });
}

void VantorHandler::OnVantorInitialized() {
    AdsManager::CallEventInMainThread([this] { OnInitializedOnMainThread(); });
}

void VantorHandler::OnInitializedOnMainThread() {
    readyConnection_.Reset();
    // isInitialized turns true only in this step, so two Init calls on a ready service can both
    // queue it before the first one runs. The flag keeps the second from subscribing to every
    // report again.
    if (reportsSubscribed_) return;
    reportsSubscribed_ = true;
    AdsManager::SystemLog("[AdsManager]: Vantor Advertisement is initialized!");
    isInitialized = true;

    Engine::PublisherService& service = Service();
    // Wraps a member function as a signal handler; the six reports share one signature, so one
    // generic lambda serves them all. The inner lambda copies this and the method pointer and
    // keeps no reference to this function's locals.
    auto bind = [this](auto method) { return [this, method](const Engine::AdInfo& info) { (this->*method)(info); }; };
    reportConnections_.push_back(
        service.rewardedVideoRewarded.Connect(bind(&VantorHandler::OnRewardedVideoAdRewarded)));
    reportConnections_.push_back(
        service.rewardedVideoShowFailed.Connect(bind(&VantorHandler::OnRewardedVideoAdShowFailed)));
    reportConnections_.push_back(service.rewardedVideoClosed.Connect(bind(&VantorHandler::OnRewardedVideoClosed)));
    reportConnections_.push_back(service.bannerLoaded.Connect(bind(&VantorHandler::OnBannerAdLoaded)));
    reportConnections_.push_back(service.bannerLoadFailed.Connect(bind(&VantorHandler::OnAdLoadFailed)));
    reportConnections_.push_back(service.bannerClicked.Connect(bind(&VantorHandler::OnBannerAdClicked)));
    // Requested after the banner reports are connected, so that the outcome of a quick load is not
    // missed.
    RequestBanner();

    // Raised last, so listeners find isInitialized already true and the reports connected.
    AdsManager::OnAdsModuleInitializedEvent.Invoke(AdvertisingModules::Vantor);
}

void VantorHandler::RequestBanner() { Service().LoadBanner(Engine::PublisherBannerPosition::Bottom); }

void VantorHandler::ShowBanner() {
    // A call made before the set-up is dropped, not remembered; OnBannerAdLoaded asks AdsManager
    // to show the banner once a load is reported.
    if (isInitialized) Service().ShowBanner();
}

void VantorHandler::HideBanner() { Service().HideBanner(); }

void VantorHandler::DestroyBanner() { Service().DestroyBanner(); }

void VantorHandler::ShowInterstitial(InterstitialCallback callback) {
    if (isInitialized)
        Service().ShowInterstitial("interstitial");
    else if (callback)
        callback(false);
}

bool VantorHandler::IsInterstitialLoaded() { return Service().IsInterstitialAvailable(); }

void VantorHandler::ShowRewardedVideo(RewardedVideoCallback) {
    // The result reaches the game through the reports, not through this callback.
    if (isInitialized)
        Service().ShowRewardedVideo(AdsManager::RewardedVideoName);
    else
        AdsManager::ExecuteRewardVideoCallback(false);
}

bool VantorHandler::IsRewardedVideoLoaded() { return Service().IsRewardedVideoAvailable(); }

void VantorHandler::OnBannerAdLoaded(const Engine::AdInfo&) {
    AdsManager::CallEventInMainThread([] {
        AdsManager::SystemLog("[AdsManager]: HandleAdLoaded event received");
        AdsManager::OnBannerAdLoadedEvent.Invoke();
        AdsManager::ShowBanner();
    });
}

void VantorHandler::OnAdLoadFailed(const Engine::AdInfo& info) {
    // The text is built now, on the reporting thread, because the info is only a reference and
    // need not outlive this call.
    AdsManager::CallEventInMainThread([text = info.ToString()] {
        AdsManager::SystemLog("[AdsManager]: HandleFailedToReceiveAd event received with message: " + text);
        AdsManager::OnBannerAdLoadFailedEvent.Invoke();
    });
}

void VantorHandler::OnBannerAdClicked(const Engine::AdInfo&) {
    AdsManager::CallEventInMainThread([] {
        AdsManager::SystemLog("[AdsManager]: OnBannerAdClickedEvent event received");
        AdsManager::OnBannerAdClickedEvent.Invoke();
    });
}

void VantorHandler::OnRewardedVideoAdRewarded(const Engine::AdInfo&) {
    AdsManager::CallEventInMainThread([] {
        AdsManager::SystemLog("[AdsManager]: OnRewardedVideoAdRewarded event received");
        AdsManager::OnRewardedAdReceivedRewardEvent.Invoke();
        AdsManager::ResetInterstitialDelayTime();
        AdsManager::RequestRewardBasedVideo();
        AdsManager::ExecuteRewardVideoCallback(true);
    });
}

void VantorHandler::OnRewardedVideoAdShowFailed(const Engine::AdInfo& info) {
    AdsManager::CallEventInMainThread([text = info.ToString()] {
        AdsManager::ExecuteRewardVideoCallback(false);
        AdsManager::SystemLog("[AdsManager]: OnRewardedVideoAdShowFailed event received with message: " + text);
        AdsManager::OnRewardedAdLoadFailedEvent.Invoke();
    });
}

// Closing comes as a report separate from the reward, so no success or failure is delivered here;
// only the waiting status is reset.
void VantorHandler::OnRewardedVideoClosed(const Engine::AdInfo&) {
    AdsManager::CallEventInMainThread([] {
        AdsManager::SystemLog("[AdsManager]: OnRewardedVideoClosed event received");
        AdsManager::OnRewardedAdHiddenEvent.Invoke();
        AdsManager::ResetRewardVideoWaitingStatus();
    });
}

}  // namespace Orvane::Kelporia
