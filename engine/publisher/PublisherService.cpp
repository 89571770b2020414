/*
 * Answers advert, analytics and configuration calls at once from the settings and a few flags, and
 * queues the events they cause as closures in `pending_`. Tick, run in the PlatformEvents phase,
 * turns `ready_` on when the delay has passed, empties the queue and passes it to Deliver, which
 * raises the events with `mutex_` released. That one mutex guards settings, banner flags, queue,
 * records and log. It is not recursive, so a method that already holds it must record through
 * RecordLocked, not Record.
 */
#include "engine/publisher/PublisherService.h"

#include <cmath>
#include <thread>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/persistence/DataFolder.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataError.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

const char* FlowName(ResourceFlow flow) { return flow == ResourceFlow::Sink ? "Sink" : "Source"; }

}  // namespace

PublisherService::PublisherService(World& world) : world_(world), log_(DataFolder::File(AnalyticsLog::kFileName)) {
    AssetDatabase& db = AssetDatabase::Of(world);
    // No asset leaves the default settings without a report; an asset that fails to load is
    // reported and leaves the defaults too.
    if (db.Exists(AssetKind::Data, PublisherSettings::kAssetName)) {
        DataError err;
        auto asset = db.LoadAsset(typeid(PublisherSettings), PublisherSettings::kAssetName, &err);
        if (auto s = std::dynamic_pointer_cast<PublisherSettings>(asset))
            settings_ = *s;
        else if (!asset)
            db.Report(err);
    }
    phaseHandler_ = world.AddPhaseHandler(FramePhase::PlatformEvents, [this] { Tick(); });
}

// The phase handler captured `this`, so it must be gone before the service is.
PublisherService::~PublisherService() { world_.RemovePhaseHandler(phaseHandler_); }

PublisherService& PublisherService::Of(World& world) { return world.service<PublisherService>(); }

PublisherService& PublisherService::Current() { return Of(World::current()); }

// Reports already queued keep the outcome chosen under the old settings; a new `readyDelay` counts
// only while the service is not ready yet.
void PublisherService::Configure(const PublisherSettings& settings) {
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

PublisherSettings PublisherService::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

// Measured on the clock from the start of the run, unlike GameTime, which gives the time stamped
// on records and log lines.
double PublisherService::RealSeconds() const { return world_.clock().Now() - world_.time().realStart; }

double PublisherService::GameTime() const { return world_.time().time; }

void PublisherService::Record(std::string name, Json fields) {
    std::lock_guard lock(mutex_);
    RecordLocked(std::move(name), std::move(fields));
}

// The caller must hold `mutex_`. Past the limit the oldest record goes: the 100001st call pushes
// out the first.
void PublisherService::RecordLocked(std::string name, Json fields) {
    calls_.push_back(PublisherCall{std::move(name), std::move(fields), GameTime()});
    if (calls_.size() > kMaxRecordedCalls) calls_.pop_front();
}

void PublisherService::Analytics(const char* kind, std::string name, Json fields) {
    const double time = GameTime();
    {
        // Recording and logging share one lock, so events from several threads stand in the same
        // order in `calls_` and in the file.
        std::lock_guard lock(mutex_);
        Json recorded = fields;
        // Only design events have a name chosen by the caller; the record keeps it among the
        // fields, while the log line has its own place for it.
        if (std::string_view(kind) == "design") recorded["name"] = name;
        static const std::unordered_map<std::string_view, const char*> kCallNames = {
            {"design", "DesignEvent"},
            {"resource", "ResourceEvent"},
            {"gameplayStarted", "GameplayStarted"},
            {"levelStarted", "LevelStarted"},
            {"tutorialStepStarted", "TutorialStepStarted"},
            {"tutorialStepCompleted", "TutorialStepCompleted"},
            {"rewardedSuggested", "RewardedAdSuggested"}};
        // `at` throws for a kind that is not in the table, so a new kind needs an entry there
        // first.
        RecordLocked(kCallNames.at(kind), std::move(recorded));
        log_.Append(kind, name, fields, time);
    }
}

// ---- adverts ----

void PublisherService::LoadBanner(PublisherBannerPosition position) {
    std::lock_guard lock(mutex_);
    RecordLocked("LoadBanner", Json{{"position", position == PublisherBannerPosition::Top ? "Top" : "Bottom"}});
    AdInfo info{"banner", "", ""};
    if (ready_ && settings_.fill) {
        // Set at once, although the event waits for Tick: ShowBanner called straight after
        // LoadBanner already works. A failed load leaves the flag alone, so a banner loaded
        // earlier can still be shown.
        bannerLoaded_ = true;
        pending_.push_back([this, info] { bannerLoaded.Invoke(info); });
    } else {
        // The message must be set before the lambda below copies `info`.
        info.message = ready_ ? "no fill" : "the service is not ready";
        pending_.push_back([this, info] { bannerLoadFailed.Invoke(info); });
    }
}

void PublisherService::ShowBanner() {
    std::lock_guard lock(mutex_);
    RecordLocked("ShowBanner", Json::object());
    // Without a loaded banner the call is recorded but changes nothing.
    if (bannerLoaded_) bannerShown_ = true;
}

void PublisherService::HideBanner() {
    std::lock_guard lock(mutex_);
    RecordLocked("HideBanner", Json::object());
    // The banner stays loaded, so ShowBanner can bring it back; after DestroyBanner it takes a new
    // LoadBanner.
    bannerShown_ = false;
}

void PublisherService::DestroyBanner() {
    std::lock_guard lock(mutex_);
    RecordLocked("DestroyBanner", Json::object());
    bannerShown_ = false;
    bannerLoaded_ = false;
}

bool PublisherService::bannerShown() const {
    std::lock_guard lock(mutex_);
    return bannerShown_;
}

void PublisherService::ClickBanner() {
    std::lock_guard lock(mutex_);
    RecordLocked("ClickBanner", Json::object());
    // A click with no banner on show is recorded but raises no event.
    if (!bannerShown_) return;
    AdInfo info{"banner", "", ""};
    pending_.push_back([this, info] { bannerClicked.Invoke(info); });
}

void PublisherService::ShowInterstitial(const std::string& placement) {
    // Interstitials are only recorded: no event follows, whatever the settings say. Record takes
    // the lock itself, so none is held here.
    Record("ShowInterstitial", Json{{"placement", placement}});
}

void PublisherService::ShowRewardedVideo(const std::string& placement) {
    std::lock_guard lock(mutex_);
    RecordLocked("ShowRewardedVideo", Json{{"placement", placement}});
    AdInfo info{"rewarded", placement, ""};
    if (!ready_ || !settings_.fill) {
        info.message = ready_ ? "no fill" : "the service is not ready";
        pending_.push_back([this, info] { rewardedVideoShowFailed.Invoke(info); });
        return;
    }
    // The outcome is fixed now, not at delivery. For Granted the two reports are queued in this
    // order, so handlers learn of the reward before the close.
    switch (settings_.rewardedOutcome) {
        case RewardedOutcome::Granted:
            pending_.push_back([this, info] { rewardedVideoRewarded.Invoke(info); });
            pending_.push_back([this, info] { rewardedVideoClosed.Invoke(info); });
            break;
        case RewardedOutcome::Closed: pending_.push_back([this, info] { rewardedVideoClosed.Invoke(info); }); break;
        case RewardedOutcome::Failed:
            info.message = "the video failed to play";
            pending_.push_back([this, info] { rewardedVideoShowFailed.Invoke(info); });
            break;
    }
}

bool PublisherService::IsInterstitialAvailable() {
    std::lock_guard lock(mutex_);
    // The same condition decides whether ShowRewardedVideo can succeed, but the settings may
    // change between the two calls.
    const bool available = ready_ && settings_.fill;
    RecordLocked("IsInterstitialAvailable", Json{{"result", available}});
    return available;
}

bool PublisherService::IsRewardedVideoAvailable() {
    std::lock_guard lock(mutex_);
    const bool available = ready_ && settings_.fill;
    RecordLocked("IsRewardedVideoAvailable", Json{{"result", available}});
    return available;
}

// ---- analytics ----

void PublisherService::DesignEvent(const std::string& name, float value) {
    Analytics("design", name, Json{{"value", value}});
}

void PublisherService::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
    Analytics("resource", "resource",
              Json{{"flow", FlowName(flow)},
                   {"currency", currency},
                   {"amount", amount},
                   {"itemType", itemType},
                   {"itemId", itemId}});
}

std::int64_t PublisherService::TotalGameplaySeconds() {
    std::lock_guard lock(mutex_);
    // Whole seconds only, and a negative run time counts as 0: with 100 seconds at the start and
    // 12.9 real seconds passed, the result is 112.
    const auto seconds =
        settings_.playSecondsAtStart + static_cast<std::int64_t>(std::floor(std::max(0.0, RealSeconds())));
    RecordLocked("TotalGameplaySeconds", Json{{"result", seconds}});
    return seconds;
}

void PublisherService::GameplayStarted() { Analytics("gameplayStarted", "gameplayStarted", Json::object()); }

void PublisherService::LevelStarted(int level) { Analytics("levelStarted", "levelStarted", Json{{"level", level}}); }

void PublisherService::TutorialStepStarted(int step) {
    Analytics("tutorialStepStarted", "tutorialStepStarted", Json{{"step", step}});
}

void PublisherService::TutorialStepCompleted() {
    Analytics("tutorialStepCompleted", "tutorialStepCompleted", Json::object());
}

void PublisherService::RewardedAdSuggested(const std::string& placement, const std::string& placementType) {
    Analytics("rewardedSuggested", "rewardedSuggested",
              Json{{"placement", placement}, {"placementType", placementType}});
}

// ---- remote configuration ----

int PublisherService::GetRemoteInt(const std::string& name, int defaultValue) {
    std::lock_guard lock(mutex_);
    int value = defaultValue;
    // Until the service is ready the caller gets the default, even for a name the settings hold.
    // The loop does not stop at a match, so the last of several entries with one name wins.
    if (ready_)
        for (const RemoteInteger& r : settings_.remoteIntegers)
            if (r.name == name) value = r.value;
    RecordLocked("GetRemoteInt", Json{{"name", name}, {"default", defaultValue}, {"result", value}});
    return value;
}

std::string PublisherService::GetAbTestVariant(const std::string& test) {
    std::lock_guard lock(mutex_);
    std::string variant;
    // An empty result can mean that the service is not ready or that no entry matches; the last
    // match wins here too.
    if (ready_)
        for (const AbVariant& v : settings_.abVariants)
            if (v.test == test) variant = v.variant;
    RecordLocked("GetAbTestVariant", Json{{"test", test}, {"result", variant}});
    return variant;
}

// ---- records ----

std::vector<PublisherCall> PublisherService::calls() const {
    std::lock_guard lock(mutex_);
    // Copied under the lock, so the caller can read the list while other threads go on recording.
    return {calls_.begin(), calls_.end()};
}

std::vector<PublisherCall> PublisherService::CallsNamed(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<PublisherCall> out;
    for (const PublisherCall& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

void PublisherService::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// ---- delivery ----

void PublisherService::Tick() {
    std::vector<Report> due;
    ReportThread thread;
    {
        std::lock_guard lock(mutex_);
        // The small tolerance keeps rounding from costing a frame: with a delay of 0.5, a measured
        // 0.4999999999 already counts. `ready_` never goes back to false, so `initialized` is
        // raised once.
        if (!ready_ && RealSeconds() + 1e-9 >= settings_.readyDelay) {
            ready_ = true;
            due.push_back([this] { initialized.Invoke(); });
        }
        // `initialized` stands ahead of the reports queued earlier, so its handlers run first.
        due.insert(due.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
        pending_.clear();
        thread = settings_.reportThread;
    }
    // The lock is released by now, so handlers may call the service again. What they queue lands
    // in the emptied `pending_` and waits for the next Tick.
    if (!due.empty()) Deliver(std::move(due), thread);
}

void PublisherService::Deliver(std::vector<Report> reports, ReportThread thread) {
    auto run = [&reports] {
        for (Report& r : reports) r();
    };
    if (thread == ReportThread::Main) {
        run();
        return;
    }
    std::thread worker(run);
    // The worker uses `reports` by reference, so this function must not return before it ends. A
    // handler must therefore not wait for the thread that called Tick.
    worker.join();
}

}  // namespace Engine
