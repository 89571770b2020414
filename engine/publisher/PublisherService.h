#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/publisher/AdInfo.h"
#include "engine/publisher/AnalyticsLog.h"
#include "engine/publisher/PublisherCall.h"
#include "engine/publisher/PublisherSettings.h"

namespace Engine {

class World;

// Direction of money in a resource event.
enum class ResourceFlow { Source = 1, Sink = 2 };

// Where the service puts a banner it loads.
enum class PublisherBannerPosition { Top = 0, Bottom = 1 };

// The local stand-in of the publisher's advertising, analytics and remote-configuration
// service, one per world (created on first use), configured from the data asset
// "PublisherSettings" (defaults when there is none).
//
// - Readiness: the service becomes ready at the first frame on which `readyDelay` real seconds
//   have passed since the run started (never in the frame it was first used), and then raises
//   `initialized` once.
// - Reports (`initialized`, banner and rewarded-video events) are delivered in step 1 of the
//   frame after the call that causes them, on the main thread or on a thread of the service's
//   own (`reportThread`); in the second case the frame waits until they are delivered, so runs
//   stay reproducible while the handlers still run off the main thread.
// - Analytics events are appended to analytics.jsonl in the data folder (see AnalyticsLog).
// - Every call but the readiness flag is recorded for tests.
// Game code calls it on the main thread; it is safe to call from any thread.
class PublisherService {
public:
    explicit PublisherService(World& world);
    ~PublisherService();
    PublisherService(const PublisherService&) = delete;
    PublisherService& operator=(const PublisherService&) = delete;

    static PublisherService& Of(World& world);
    // The service of the current world.
    static PublisherService& Current();

    // Replaces the settings (tests and tools); readiness already reached stays.
    void Configure(const PublisherSettings& settings);
    PublisherSettings settings() const;

    // ---- readiness (advertising, analytics and remote configuration alike) ----
    bool IsInitialized() const { return ready_.load(); }
    Event<> initialized;

    // ---- adverts ----
    // Loads a banner: "banner loaded" (or "banner load failed" without fill or readiness) follows.
    void LoadBanner(PublisherBannerPosition position);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowInterstitial(const std::string& placement);
    // Shows a rewarded video; the reports follow as `rewardedOutcome` says ("show failed"
    // without fill or readiness).
    void ShowRewardedVideo(const std::string& placement);
    bool IsInterstitialAvailable();
    bool IsRewardedVideoAvailable();
    // A tap on the shown banner: "banner clicked" follows.
    void ClickBanner();
    bool bannerShown() const;

    Event<const AdInfo&> bannerLoaded;
    Event<const AdInfo&> bannerLoadFailed;
    Event<const AdInfo&> bannerClicked;
    Event<const AdInfo&> rewardedVideoRewarded;
    Event<const AdInfo&> rewardedVideoShowFailed;
    Event<const AdInfo&> rewardedVideoClosed;

    // ---- analytics ----
    static constexpr const char* kDefaultRewardedPlacementType = "rewarded";
    void DesignEvent(const std::string& name, float value);
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId);
    // Gameplay seconds of earlier runs (`playSecondsAtStart`) plus the whole real seconds of this one.
    std::int64_t TotalGameplaySeconds();
    void GameplayStarted();
    void LevelStarted(int level);
    void TutorialStepStarted(int step);
    void TutorialStepCompleted();
    void RewardedAdSuggested(const std::string& placement, const std::string& placementType);

    // ---- remote configuration ----
    int GetRemoteInt(const std::string& name, int defaultValue);
    // The player's variant of an A/B test; empty when the settings name none.
    std::string GetAbTestVariant(const std::string& test);

    // ---- records ----
    // The oldest records are dropped past this many, so long runs stay bounded.
    static constexpr std::size_t kMaxRecordedCalls = 100000;
    std::vector<PublisherCall> calls() const;
    std::vector<PublisherCall> CallsNamed(std::string_view name) const;
    void ClearCalls();
    const std::filesystem::path& analyticsFile() const { return log_.file(); }

    // Delivers the reports that are due; the frame calls it in step 1.
    void Tick();

private:
    using Report = std::function<void()>;
    void Record(std::string name, nlohmann::json fields);
    void RecordLocked(std::string name, nlohmann::json fields);
    void Analytics(const char* kind, std::string name, nlohmann::json fields);
    void Deliver(std::vector<Report> reports, ReportThread thread);
    double RealSeconds() const;
    double GameTime() const;

    World& world_;
    int phaseHandler_ = 0;
    mutable std::mutex mutex_;
    PublisherSettings settings_;
    std::atomic<bool> ready_{false};
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    std::vector<Report> pending_;
    std::deque<PublisherCall> calls_;
    AnalyticsLog log_;
};

}  // namespace Engine
