/*
 * Routes advert requests to the provider chosen in the settings for each kind, and decides when an
 * interstitial may appear. Init picks the active handlers, starts the timer and, once consent
 * allows, the providers; a coroutine then requests the first adverts. Show calls store the
 * caller's callback, and its result goes through a queue that Update drains, so callers are
 * answered on the main thread. Handlers report back through static events, which restart the
 * interstitial timer. All functions share one State object, apart from the queue and the static
 * events and conditions.
 */
#include "integration/ads/AdsManager.h"

#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateRef.h"
#include "engine/time/Time.h"
#include "framework/init/FloatingMessage.h"
#include "framework/init/Initialiser.h"
#include "framework/tween/Tween.h"
#include "integration/ads/AdEventExecutor.h"
#include "integration/ads/AdsData.h"
#include "integration/ads/AdsDummyController.h"
#include "integration/ads/AdsManagerInitModule.h"
#include "integration/ads/DummyHandler.h"
#include "integration/ads/MainThreadEventQueue.h"
#include "integration/ads/VantorHandler.h"

namespace Orvane::Kelporia {
namespace {

// The manager's whole mutable state in one object, so that Reset can restore the defaults by
// assigning a fresh one. The constructor builds the handlers, but none is active until Init
// selects it.
struct State {
    bool isModuleInitialized = false;
    Engine::TemplateRef dummyCanvasTemplate;
    std::shared_ptr<AdsData> settings;
    bool timerRunning = false;        // the timer runs once settings exist
    double lastInterstitialTime = 0;  // game seconds: the next interstitial is due
    // The moment the present wait began. The override functions add a new delay to it, which keeps
    // the time already waited.
    double lastInterstitialTimeWithoutDelay = 0;
    bool isInterstitialPaused = false;
    bool isFirstInterstitialShown = false;
    float insterstitialFirstDelay = 40;
    float interstitialShowingDelay = 30;
    // A copy of the caller's callback, kept here so that the advert's outcome can be reported
    // later without the handler passing it along.
    AdsManager::RewardedVideoCallback rewardedVideoCallback;
    AdsManager::InterstitialCallback interstitalCallback;
    bool isFirstAdLoaded = false;
    int initAttemps = 0;
    // True from an accepted ShowRewardBasedVideo until its result is reported or the status is
    // reset. Further rewarded requests are ignored meanwhile.
    bool waitingForRewardVideoCallback = false;
    float pauseTime = 0;  // real seconds since start at the last pause
    // Every handler of the build, in this order.
    std::vector<std::unique_ptr<AdvertisingHandler>> advertisingModules;
    // Pointers into advertisingModules, which owns the handlers. Only providers that the settings
    // choose for some kind are entered, so both containers must be replaced together.
    std::map<AdvertisingModules, AdvertisingHandler*> advertisingActiveModules;

    State() {
        advertisingModules.push_back(std::make_unique<DummyHandler>());
        advertisingModules.push_back(std::make_unique<VantorHandler>());
    }
};

// Built on first use, so code that runs during static initialisation in another source file still
// finds a constructed state.
State& S() {
    static State state;
    return state;
}

// Apart from the rest: other threads post into it at any time.
MainThreadEventQueue& Queue() {
    static MainThreadEventQueue queue;
    return queue;
}

double Now() { return static_cast<double>(Engine::Time::time()); }

bool Logs() { return S().settings && S().settings->systemLogs; }

// Returns null for a provider that is not active. Disable is never entered in the map, so a kind
// that is switched off takes the same null path and callers need no separate test.
AdvertisingHandler* Active(AdvertisingModules module) {
    auto& active = S().advertisingActiveModules;
    auto it = active.find(module);
    return it == active.end() ? nullptr : it->second;
}

// Without settings each kind reads as Disable, so requests made before Init or after a failed one
// are refused instead of reading a null pointer.
AdvertisingModules BannerType() { return S().settings ? S().settings->bannerType : AdvertisingModules::Disable; }
AdvertisingModules InterstitialType() {
    return S().settings ? S().settings->interstitialType : AdvertisingModules::Disable;
}
AdvertisingModules RewardedType() {
    return S().settings ? S().settings->rewardedVideoType : AdvertisingModules::Disable;
}

void AddExecutor() {
    Engine::GameObject* host = Initialiser::InitialiserObject();
    if (!host) {
        // Without the initialiser (tools and tests) the queue still needs its object.
        Engine::World& world = Engine::World::current();
        host = world.CreateGameObject("Ads Event Executor");
        world.DontDestroyOnLoad(host);
    }
    host->AddComponent<AdEventExecutor>();
}

}  // namespace

void AdsManager::SystemLog(std::string_view line) {
    if (Logs()) Engine::Debug::Log(line);
}

void AdsManager::SystemLogWarning(std::string_view line) {
    if (Logs()) Engine::Debug::LogWarning(line);
}

// ---- set-up ----

void AdsManager::Init(const AdsManagerInitModule& adsManagerInitModule, bool loadOnStart) {
    State& s = S();
    // A second call must stop here, or the event handlers and the time condition below would be
    // added twice.
    if (s.isModuleInitialized) {
        Engine::Debug::LogWarning("[AdsManager]: Module already exists!");
        return;
    }
    s.isFirstAdLoaded = false;
    s.isModuleInitialized = true;
    s.initAttemps = 0;

    s.settings = adsManagerInitModule.settings;
    s.dummyCanvasTemplate = adsManagerInitModule.dummyCanvasTemplate;
    // The queue is drained even without settings, so that a request answered with false is
    // still delivered; every provider then counts as switched off.
    AddExecutor();
    if (!s.settings) {
        Engine::Debug::LogError("[AdsManager]: Settings don't exist!");
        return;
    }

    // Fill the map before anything below runs, because IsModuleActive, InitModule and the show
    // functions all look providers up in it.
    for (auto& handler : s.advertisingModules)
        if (IsModuleEnabled(handler->ModuleType())) s.advertisingActiveModules[handler->ModuleType()] = handler.get();

    // A provider can be chosen in the settings without any handler that reports its type. That
    // kind then behaves as switched off, and with system logs on this warning is the hint why.
    const std::pair<AdvertisingModules, const char*> kinds[] = {{s.settings->bannerType, "Banner"},
                                                                {s.settings->interstitialType, "Interstitial"},
                                                                {s.settings->rewardedVideoType, "Rewarded Video"}};
    for (const auto& [module, label] : kinds)
        if (module != AdvertisingModules::Disable && !IsModuleActive(module))
            SystemLogWarning(std::string("[AdsManager]: ") + label + " type (" + ToString(module) +
                             ") is selected, but isn't active!");

    // The dummy handler gets its canvas controller here, before InitModule can start it further
    // down.
    if (IsModuleEnabled(AdvertisingModules::Dummy)) SetUpDummy();

    // The delays are copied because the override functions change them at run time, and the shared
    // settings must keep their values.
    s.insterstitialFirstDelay = s.settings->insterstitialFirstDelay;
    s.interstitialShowingDelay = s.settings->interstitialShowingDelay;
    s.lastInterstitialTimeWithoutDelay = Now();
    // Initialised at game second 5 with the default delay of 40, the first interstitial falls due
    // just after second 45.
    s.lastInterstitialTime = Now() + s.insterstitialFirstDelay;
    s.timerRunning = true;

    // Showing, hiding and rewarding each restart the wait, so the delay counts from the latest of
    // them and no interstitial follows right after a rewarded video.
    OnInterstitialDisplayedEvent.Add([] {
        ResetInterstitialDelayTime();
        S().isFirstInterstitialShown = true;
    });
    OnInterstitialHiddenEvent.Add([] { ResetInterstitialDelayTime(); });
    OnRewardedAdHiddenEvent.Add([] { ResetInterstitialDelayTime(); });
    OnRewardedAdReceivedRewardEvent.Add([] { ResetInterstitialDelayTime(); });
    // This makes the timer and the pause flag bind direct ShowInterstitial calls too, not only the
    // automatic one in Update.
    ExtraInterstitialReadyConditions.Add(&AdsManager::CheckInterstitialTime);

    // While consent is enabled but unanswered, no provider is started. SetGDPR starts them once
    // the answer is stored.
    if (!s.settings->isGDPREnabled || IsGDPRStateExist())
        for (auto& handler : s.advertisingModules)
            if (IsModuleActive(handler->ModuleType())) InitModule(handler->ModuleType());

    if (loadOnStart) TryToLoadFirstAds();
}

// Reaching the handler through the active map means that a provider the settings do not choose
// cannot be started from here.
void AdsManager::InitModule(AdvertisingModules module) {
    AdvertisingHandler* handler = Active(module);
    if (!handler) {
        SystemLogWarning("[AdsManager]: Module " + ToString(module) + " is disabled!");
        return;
    }
    SystemLog("[AdsManager]: Module " + ToString(module) + " trying to initialize!");
    handler->Init(S().settings);
}

// Creates the test canvas and hands its controller to the dummy handler. If the template is empty
// or holds no controller, an error is logged and the handler is left without one.
void AdsManager::SetUpDummy() {
    State& s = S();
    Engine::GameObject* canvas = nullptr;
    if (!s.dummyCanvasTemplate.empty())
        canvas = Engine::Instantiate(s.dummyCanvasTemplate, Engine::Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
    AdsDummyController* controller = canvas ? canvas->GetComponentInChildren<AdsDummyController>(true) : nullptr;
    if (!controller) {
        Engine::Debug::LogError("[AdsManager]: Dummy controller can't be null!");
        return;
    }
    canvas->transform().SetLocalScale({1, 1, 1});
    controller->Init(*s.settings);
    for (auto& handler : s.advertisingModules)
        if (handler->ModuleType() == AdvertisingModules::Dummy) {
            // The cast relies on the type test above: only DummyHandler may report the Dummy type.
            static_cast<DummyHandler*>(handler.get())->SetDummyController(controller);
            break;
        }
}

// ---- first adverts ----

void AdsManager::TryToLoadFirstAds() { Tween::InvokeCoroutine(FirstAdsRoutine()); }

// Tries after one second, then waits one second longer after each failure: tries fall at about 1,
// 2, 4 and 7 seconds. It ends on success or when the attempts reach the limit.
Engine::Routine AdsManager::FirstAdsRoutine() {
    co_await Engine::WaitForSeconds(1);
    for (;;) {
        if (LoadFirstAds()) {
            SystemLog("[AdsManager]: First ads have loaded!");
            co_return;
        }
        if (S().initAttemps >= INIT_ATTEMPTS_AMOUNT) co_return;
        co_await Engine::WaitForSeconds(S().initAttemps + 1);
        S().initAttemps += 1;
    }
}

// Sends the first requests for all kinds together, or none of them. It returns false while consent
// is unanswered or a chosen provider is not initialised, and the routine tries again. Once it has
// succeeded, later calls return true without asking again.
bool AdsManager::LoadFirstAds() {
    State& s = S();
    if (s.isFirstAdLoaded) return true;
    if (!s.settings) return false;
    if (s.settings->isGDPREnabled && !IsGDPRStateExist()) return false;
    for (AdvertisingModules module : {RewardedType(), InterstitialType(), BannerType()})
        if (module != AdvertisingModules::Disable && !IsModuleInititalized(module)) return false;

    if (RewardedType() != AdvertisingModules::Disable) RequestRewardBasedVideo();
    if (InterstitialType() != AdvertisingModules::Disable) RequestInterstitial();
    if (BannerType() != AdvertisingModules::Disable) ShowBanner();
    // The flag records that the requests went out; a provider may still be loading its adverts.
    s.isFirstAdLoaded = true;
    return true;
}

// ---- the frame ----

void AdsManager::Update() {
    // Queued results are delivered before the timer is looked at, so a callback that moves the due
    // time takes effect in this same frame.
    Queue().Drain();
    State& s = S();
    // Restarting the wait even when nothing could be shown means that a missing or refused
    // interstitial is tried again after a full delay, not on every frame.
    if (s.timerRunning && s.lastInterstitialTime < Now()) {
        ShowInterstitial([](bool) { Engine::Debug::Log("Interstitial"); });
        ResetInterstitialDelayTime();
    }
}

void AdsManager::CallEventInMainThread(SimpleCallback callback) { Queue().Post(std::move(callback)); }

// ---- banners ----

void AdsManager::ShowBanner() { ShowBanner(BannerType()); }
void AdsManager::HideBanner() { HideBanner(BannerType()); }
void AdsManager::DestroyBanner() { DestroyBanner(BannerType()); }

// The extra conditions are asked only when a provider is active, and one that refuses leaves the
// banner as it was.
void AdsManager::ShowBanner(AdvertisingModules module) {
    AdvertisingHandler* handler = Active(module);
    if (handler && ExtraBannerReadyConditions.Evaluate("banner")) handler->ShowBanner();
}

void AdsManager::HideBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = Active(module)) handler->HideBanner();
}

void AdsManager::DestroyBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = Active(module)) handler->DestroyBanner();
}

// ---- interstitials ----

bool AdsManager::IsInterstitialLoaded() { return IsInterstitialLoaded(InterstitialType()); }
void AdsManager::RequestInterstitial() { RequestInterstitial(InterstitialType()); }
void AdsManager::ShowInterstitial(InterstitialCallback callback) {
    ShowInterstitial(InterstitialType(), std::move(callback));
}

bool AdsManager::IsInterstitialLoaded(AdvertisingModules module) {
    AdvertisingHandler* handler = Active(module);
    return handler && handler->IsInterstitialLoaded();
}

// An interstitial that is already loaded is kept, so repeated requests cost nothing.
void AdsManager::RequestInterstitial(AdvertisingModules module) {
    AdvertisingHandler* handler = Active(module);
    if (handler && !handler->IsInterstitialLoaded()) handler->RequestInterstitial();
}

// The callback is stored before any check, because the refusal below also reports through the
// stored copy. Each call replaces the callback of the one before. The caller hears false when
// there is no active provider, a condition refuses or nothing is loaded.
void AdsManager::ShowInterstitial(AdvertisingModules module, InterstitialCallback callback) {
    S().interstitalCallback = callback;
    AdvertisingHandler* handler = Active(module);
    if (handler && ExtraInterstitialReadyConditions.Evaluate("interstitial") && handler->IsInterstitialLoaded())
        handler->ShowInterstitial(std::move(callback));
    else
        ExecuteInterstitialCallback(false);
}

void AdsManager::ExecuteInterstitialCallback(bool state) {
    // The lambda holds its own copy, so a new ShowInterstitial call before the queue is drained
    // cannot change who gets this result. An empty callback posts nothing.
    if (InterstitialCallback callback = S().interstitalCallback)
        CallEventInMainThread([callback, state] { callback(state); });
}

// ---- rewarded videos ----

bool AdsManager::IsRewardBasedVideoLoaded() { return IsRewardBasedVideoLoaded(RewardedType()); }
void AdsManager::RequestRewardBasedVideo() { RequestRewardBasedVideo(RewardedType()); }
void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage) {
    ShowRewardBasedVideo(RewardedType(), std::move(callback), showErrorMessage);
}

bool AdsManager::IsRewardBasedVideoLoaded(AdvertisingModules module) {
    AdvertisingHandler* handler = Active(module);
    return handler && handler->IsRewardedVideoLoaded();
}

void AdsManager::RequestRewardBasedVideo(AdvertisingModules module) {
    AdvertisingHandler* handler = Active(module);
    if (handler && !handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}

// Accepts one request at a time: while an earlier one waits for its result, a new call returns at
// once and its callback is never called. An accepted request goes to the provider if a video is
// loaded; otherwise false is reported, with an optional message to the player.
void AdsManager::ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback,
                                      bool showErrorMessage) {
    State& s = S();
    if (s.waitingForRewardVideoCallback) return;
    s.rewardedVideoCallback = callback;
    s.waitingForRewardVideoCallback = true;
    // Grants the reward without showing an advert or needing a provider.
    if (ForceReward) {
        ExecuteRewardVideoCallback(true);
        return;
    }
    AdvertisingHandler* handler = Active(module);
    if (handler && handler->IsRewardedVideoLoaded()) {
        handler->ShowRewardedVideo(std::move(callback));
        return;
    }
    ExecuteRewardVideoCallback(false);
    if (showErrorMessage) ShowErrorMessage();
}

// Reports a result at most once per accepted request. The waiting flag is cleared on the first
// call, so a second report, such as a close after the reward was granted, posts nothing. The copy
// keeps the posted call independent of later requests.
void AdsManager::ExecuteRewardVideoCallback(bool hasReward) {
    State& s = S();
    if (s.rewardedVideoCallback && s.waitingForRewardVideoCallback) {
        RewardedVideoCallback callback = s.rewardedVideoCallback;
        CallEventInMainThread([callback, hasReward] { callback(hasReward); });
        SystemLog(std::string("[AdsManager]: Reward received: ") + (hasReward ? "True" : "False"));
    }
    s.waitingForRewardVideoCallback = false;
}

// Gives up waiting without answering. The stored callback remains, but it is ignored until another
// request raises the flag and replaces it.
void AdsManager::ResetRewardVideoWaitingStatus() { S().waitingForRewardVideoCallback = false; }

void AdsManager::ShowErrorMessage() { FloatingMessage::ShowMessage(NETWORK_ERROR_MESSAGE, 1.0f); }

// ---- interstitial timer ----

void AdsManager::PauseInterstitial() { S().isInterstitialPaused = true; }

void AdsManager::UnpauseInterstitial(int seconds) {
    State& s = S();
    s.isInterstitialPaused = false;
    // Zero lifts the pause and keeps the old due time, so an interstitial may be due at once. With
    // 10 at game second 200, the next one is due after second 210.
    if (seconds != 0) {
        s.lastInterstitialTime = Now() + seconds;
        s.lastInterstitialTimeWithoutDelay = Now();
    }
}

// Starts a new wait from now with the current delay: at game second 100 and a delay of 30, the due
// time becomes 130.
void AdsManager::ResetInterstitialDelayTime() {
    State& s = S();
    s.lastInterstitialTime = Now() + s.interstitialShowingDelay;
    s.lastInterstitialTimeWithoutDelay = Now();
}

// Moves only the due time, not the start of the wait. A later override that recomputes the due
// time from that start therefore drops the addition.
void AdsManager::AddExtraInterstitialDelayTime(float seconds) { S().lastInterstitialTime += seconds; }

// Recomputes from the start of the wait, not from now: if it began at second 100, an override of
// 45 makes the due time 145, even when called at 120. Before the first interstitial only the delay
// is stored, because the first delay still governs the wait.
void AdsManager::OverrideInterstitialDelayTime(int seconds) {
    State& s = S();
    s.interstitialShowingDelay = static_cast<float>(seconds);
    if (s.isFirstInterstitialShown) s.lastInterstitialTime = s.lastInterstitialTimeWithoutDelay + seconds;
}

// The counterpart for the wait before the first interstitial. Once one has been shown, the new
// value is stored and the schedule stays as it is.
void AdsManager::OverrideInterstitialFirstDelayTime(int seconds) {
    State& s = S();
    s.insterstitialFirstDelay = static_cast<float>(seconds);
    if (!s.isFirstInterstitialShown) s.lastInterstitialTime = s.lastInterstitialTimeWithoutDelay + seconds;
}

// The condition that Init registers for interstitials. The comparison is strict, as in Update, so
// both agree on when the timer has run out.
bool AdsManager::CheckInterstitialTime() {
    State& s = S();
    SystemLog(fmt::format("[AdsManager]: Interstitial Time: {}; Time: {}", s.lastInterstitialTime, Now()));
    if (s.isInterstitialPaused) return false;
    return s.lastInterstitialTime < Now();
}

// Time spent away does not count towards the wait: paused at real second 100 and resumed at 130,
// the due time moves 30 seconds later.
void AdsManager::OnApplicationPause(bool paused) {
    State& s = S();
    if (paused)
        s.pauseTime = Engine::Time::realtimeSinceStartup();
    else
        AddExtraInterstitialDelayTime(Engine::Time::realtimeSinceStartup() - s.pauseTime);
}

// ---- consent ----

void AdsManager::SetGDPR(bool state) {
    // The answer is saved before the handlers are touched, so GetGDPRState already returns it
    // while they start. Running providers are told of the change, and those held back by Init are
    // started now.
    Engine::PlayerPrefs::SetInt(GDPR_PREF_NAME, state ? 1 : 0);
    for (auto& handler : S().advertisingModules) {
        if (!IsModuleActive(handler->ModuleType())) continue;
        if (handler->IsInitialized())
            handler->SetGDPR(state);
        else
            InitModule(handler->ModuleType());
    }
}

// A missing answer also reads as false. Use IsGDPRStateExist to tell a refusal from a question not
// yet answered.
bool AdsManager::GetGDPRState() { return Engine::PlayerPrefs::GetInt(GDPR_PREF_NAME, 0) == 1; }

bool AdsManager::IsGDPRStateExist() { return Engine::PlayerPrefs::HasKey(GDPR_PREF_NAME); }

// ---- providers ----

bool AdsManager::IsModuleEnabled(AdvertisingModules module) {
    if (module == AdvertisingModules::Disable || !S().settings) return false;
    return module == BannerType() || module == InterstitialType() || module == RewardedType();
}

bool AdsManager::IsModuleActive(AdvertisingModules module) { return Active(module) != nullptr; }

bool AdsManager::IsModuleInititalized(AdvertisingModules module) {
    AdvertisingHandler* handler = Active(module);
    return handler && handler->IsInitialized();
}

const std::shared_ptr<AdsData>& AdsManager::Settings() { return S().settings; }

// Searches all the handlers, so unlike Active it also finds one that the settings do not use. The
// pointer stays owned by the manager and is valid only until Reset.
AdvertisingHandler* AdsManager::GetHandler(AdvertisingModules module) {
    for (auto& handler : S().advertisingModules)
        if (handler->ModuleType() == module) return handler.get();
    return nullptr;
}

// This is true after any first Init call, even one that found no settings, so it does not prove
// that a provider is running.
bool AdsManager::isModuleInitialized() { return S().isModuleInitialized; }
bool AdsManager::isFirstAdLoaded() { return S().isFirstAdLoaded; }
int AdsManager::initAttemps() { return S().initAttemps; }
bool AdsManager::waitingForRewardVideoCallback() { return S().waitingForRewardVideoCallback; }
bool AdsManager::isInterstitialPaused() { return S().isInterstitialPaused; }
bool AdsManager::isFirstInterstitialShown() { return S().isFirstInterstitialShown; }
double AdsManager::lastInterstitialTime() { return S().lastInterstitialTime; }
double AdsManager::lastInterstitialTimeWithoutDelay() { return S().lastInterstitialTimeWithoutDelay; }
float AdsManager::insterstitialFirstDelay() { return S().insterstitialFirstDelay; }
float AdsManager::interstitialShowingDelay() { return S().interstitialShowingDelay; }
int AdsManager::mainThreadEventsCount() { return Queue().Count(); }

// Returns the manager to its state before Init, so that Init can run again. Queued callbacks are
// dropped without being called.
void AdsManager::Reset() {
    Queue().Clear();
    // Destroys the old handlers and builds new ones, so handler pointers obtained earlier are no
    // longer valid.
    S() = State();
    // The events and conditions are static members outside State. They need clearing one by one,
    // or the next Init would add its subscriptions on top of the old ones.
    for (OnAdsCallback* e : {&OnBannerAdLoadedEvent, &OnBannerAdLoadFailedEvent, &OnBannerAdClickedEvent,
                             &OnInterstitialLoadedEvent, &OnInterstitialLoadFailedEvent, &OnInterstitialHiddenEvent,
                             &OnInterstitialDisplayedEvent, &OnInterstitialClickedEvent, &OnRewardedAdLoadedEvent,
                             &OnRewardedAdLoadFailedEvent, &OnRewardedAdDisplayedEvent, &OnRewardedAdHiddenEvent,
                             &OnRewardedAdClickedEvent, &OnRewardedAdReceivedRewardEvent})
        e->Clear();
    OnAdsModuleInitializedEvent.Clear();
    ExtraInterstitialReadyConditions.Clear();
    ExtraBannerReadyConditions.Clear();
    RewardedVideoName.clear();
    ForceReward = false;
}

}  // namespace Orvane::Kelporia
