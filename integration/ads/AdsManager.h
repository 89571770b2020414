#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "framework/core/SimpleCallback.h"
#include "integration/ads/AdsReadyConditions.h"
#include "integration/ads/AdvertisingHandler.h"
#include "integration/ads/AdvertisingModules.h"

namespace Orvane::Kelporia {

class AdsData;
class AdsManagerInitModule;

// The one door through which the game shows adverts: banners, interstitials on a timer and
// rewarded videos on request. It keeps one handler per provider, picks the provider of each
// advert kind from the settings, runs the interstitial timer, tracks the pending rewarded
// video and the player's consent, and moves every provider report onto the main thread through
// its queue. Everything runs on the main thread except CallEventInMainThread.
class AdsManager {
public:
    static constexpr const char* GDPR_PREF_NAME = "GDPR_STATE";
    static constexpr int INIT_ATTEMPTS_AMOUNT = 30;
    static constexpr const char* NETWORK_ERROR_MESSAGE = "Network error. Please try again later";

    using RewardedVideoCallback = AdvertisingHandler::RewardedVideoCallback;
    using InterstitialCallback = AdvertisingHandler::InterstitialCallback;
    using OnAdsCallback = Engine::Event<>;

    // A handler's provider became ready.
    static inline Engine::Event<AdvertisingModules> OnAdsModuleInitializedEvent;
    // Raised by handlers, on the main thread.
    static inline OnAdsCallback OnBannerAdLoadedEvent;
    static inline OnAdsCallback OnBannerAdLoadFailedEvent;
    static inline OnAdsCallback OnBannerAdClickedEvent;
    static inline OnAdsCallback OnInterstitialLoadedEvent;
    static inline OnAdsCallback OnInterstitialLoadFailedEvent;
    static inline OnAdsCallback OnInterstitialHiddenEvent;
    static inline OnAdsCallback OnInterstitialDisplayedEvent;
    static inline OnAdsCallback OnInterstitialClickedEvent;
    static inline OnAdsCallback OnRewardedAdLoadedEvent;
    static inline OnAdsCallback OnRewardedAdLoadFailedEvent;
    static inline OnAdsCallback OnRewardedAdDisplayedEvent;
    static inline OnAdsCallback OnRewardedAdHiddenEvent;
    static inline OnAdsCallback OnRewardedAdClickedEvent;
    static inline OnAdsCallback OnRewardedAdReceivedRewardEvent;
    // Every condition must hold before an interstitial or a banner is shown.
    static inline AdsReadyConditions ExtraInterstitialReadyConditions;
    static inline AdsReadyConditions ExtraBannerReadyConditions;

    // Placement name reported with the next rewarded video; callers set it right before showing.
    static inline std::string RewardedVideoName;
    // Grants every rewarded video at once (developer console).
    static inline bool ForceReward = false;

    // Set-up by the init module; once per process.
    static void Init(const AdsManagerInitModule& adsManagerInitModule, bool loadOnStart);
    // Starts the routine that loads the first adverts (on the tween host).
    static void TryToLoadFirstAds();
    static bool LoadFirstAds();
    // The per-frame step: drain the main-thread queue, run the interstitial timer.
    static void Update();
    // Any thread: queue a callback for the next drain; an empty one is ignored.
    static void CallEventInMainThread(SimpleCallback callback);

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowBanner(AdvertisingModules module);
    static void HideBanner(AdvertisingModules module);
    static void DestroyBanner(AdvertisingModules module);

    static bool IsInterstitialLoaded();
    static void RequestInterstitial();
    static void ShowInterstitial(InterstitialCallback callback);
    static bool IsInterstitialLoaded(AdvertisingModules module);
    static void RequestInterstitial(AdvertisingModules module);
    static void ShowInterstitial(AdvertisingModules module, InterstitialCallback callback);

    static bool IsRewardBasedVideoLoaded();
    static void RequestRewardBasedVideo();
    // The callback gets true on the main thread when the reward is granted, false when no video
    // could be shown (with the network-error message when showErrorMessage is set). A request
    // while another video is pending is ignored and its callback never called.
    static void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage);
    static bool IsRewardBasedVideoLoaded(AdvertisingModules module);
    static void RequestRewardBasedVideo(AdvertisingModules module);
    static void ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback, bool showErrorMessage);

    static void ExecuteRewardVideoCallback(bool hasReward);
    static void ResetRewardVideoWaitingStatus();
    static void ExecuteInterstitialCallback(bool state);

    static void PauseInterstitial();
    static void UnpauseInterstitial(int seconds);
    static void ResetInterstitialDelayTime();
    static void AddExtraInterstitialDelayTime(float seconds);
    static void OverrideInterstitialDelayTime(int seconds);
    static void OverrideInterstitialFirstDelayTime(int seconds);
    static bool CheckInterstitialTime();

    static void SetGDPR(bool state);
    static bool GetGDPRState();
    static bool IsGDPRStateExist();

    static bool IsModuleEnabled(AdvertisingModules module);
    static bool IsModuleActive(AdvertisingModules module);
    static bool IsModuleInititalized(AdvertisingModules module);
    static const std::shared_ptr<AdsData>& Settings();

    // "Network error. Please try again later" in the floating message.
    static void ShowErrorMessage();
    // Application pause and resume (the executor forwards them): paused time does not count.
    static void OnApplicationPause(bool paused);

    // A line of the manager's own log, written when the settings' systemLogs is set.
    static void SystemLog(std::string_view line);
    static void SystemLogWarning(std::string_view line);

    // State, for the console and for checks.
    static AdvertisingHandler* GetHandler(AdvertisingModules module);
    static bool isModuleInitialized();
    static bool isFirstAdLoaded();
    static int initAttemps();
    static bool waitingForRewardVideoCallback();
    static bool isInterstitialPaused();
    static bool isFirstInterstitialShown();
    static double lastInterstitialTime();              ///< game seconds at which the next interstitial is due
    static double lastInterstitialTimeWithoutDelay();  ///< game seconds of the last timer reset
    static float insterstitialFirstDelay();
    static float interstitialShowingDelay();
    static int mainThreadEventsCount();

    // Forgets everything, as a new process would start (tests).
    static void Reset();

private:
    static void InitModule(AdvertisingModules module);
    static void SetUpDummy();
    static Engine::Routine FirstAdsRoutine();
};

}  // namespace Orvane::Kelporia
