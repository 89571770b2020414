/*
 * Drives a PublisherService frame by frame through a World and checks what comes out of it: raised
 * events, the in-memory call record and the lines of analytics.jsonl. A test configures the
 * service, steps the world where readiness matters, makes its calls, and steps again for ad
 * reports, which arrive on a later frame than the call. Analytics events need no such step and are
 * read back from the file straight after the calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/publisher/PublisherComponents.h"
#include "engine/publisher/PublisherService.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

using namespace Engine;
using Json = nlohmann::json;

namespace {

class PublisherServiceTest : public Testing::WorldTest {
protected:
    PublisherServiceTest() { RegisterPublisherComponents(ComponentRegistry::Instance()); }

    // A service of the given settings (nothing read from the project's assets).
    PublisherService& Service(PublisherSettings s = {}) {
        // The service is looked up from the current world, so a test that replaces `world` must
        // call this again and drop the old reference.
        PublisherService& service = PublisherService::Of(*world);
        service.Configure(s);
        return service;
    }
    static PublisherSettings Ready(RewardedOutcome outcome = RewardedOutcome::Granted, bool fill = true,
                                   ReportThread thread = ReportThread::Main) {
        // The delay of zero lets a test have a ready service after a single step. With the default
        // Main thread, handlers run on the test's own thread.
        PublisherSettings s;
        s.readyDelay = 0;
        s.fill = fill;
        s.rewardedOutcome = outcome;
        s.reportThread = thread;
        return s;
    }
    std::vector<Json> AnalyticsLines() const {
        std::vector<Json> lines;
        std::ifstream in(temp.path() / "analytics.jsonl");
        // Json::parse throws on a malformed line, so a torn or partial line fails the calling
        // test. A file that does not exist gives an empty list.
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    // gtest builds a new fixture for each test, so line counts start from an empty folder. Worlds
    // replaced within one test still share it.
    Testing::TempFolder temp;
};

TEST_F(PublisherServiceTest, BecomesReadyOnceAfterTheDelayOnTheReportingThread) {
    for (ReportThread thread : {ReportThread::Main, ReportThread::Worker}) {
        SCOPED_TRACE(static_cast<int>(thread));
        // A new world for each pass, since readiness is reached once and the second pass needs a
        // service that has not started.
        world = std::make_unique<World>();
        PublisherSettings s;
        s.readyDelay = 0.5;
        s.reportThread = thread;
        PublisherService& service = Service(s);
        int raised = 0;
        std::thread::id raisedOn;
        service.initialized.Add([&] {
            ++raised;
            raisedOn = std::this_thread::get_id();
            // Checked inside the handler: the flag must already be set when the event is raised,
            // so listeners can use the service at once.
            EXPECT_TRUE(service.IsInitialized());
        });
        // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s delay; the next frame
        // reaches it.
        StepFrames(29, 1.0 / 60);
        EXPECT_FALSE(service.IsInitialized());
        Step(1.0 / 60);  // 0.5 s of real time
        EXPECT_TRUE(service.IsInitialized());
        // Extra frames give a repeated event the chance to show up in the count.
        StepFrames(10);
        EXPECT_EQ(raised, 1);
        // Compares two truths: Main must raise on the test's thread, and Worker must raise on a
        // different one.
        EXPECT_EQ(raisedOn == std::this_thread::get_id(), thread == ReportThread::Main);
    }
}

TEST_F(PublisherServiceTest, SettingsComeFromTheDataAsset) {
    Testing::AddFixtureDataAsset(*world, "PublisherSettings", R"({"type": "PublisherSettings", "fields": {
        "readyDelay": 2, "fill": false, "rewardedOutcome": "Closed", "reportThread": "Main",
        "playSecondsAtStart": 600, "remoteIntegers": [{"name": "I_IS_TIMER", "value": 45}],
        "abVariants": [{"test": "interstitials", "variant": "B"}]}})");
    // Taken from Of() directly, because Service() would call Configure and put its own argument in
    // place of the asset's values.
    PublisherSettings s = PublisherService::Of(*world).settings();
    EXPECT_EQ(s.readyDelay, 2);
    EXPECT_FALSE(s.fill);
    EXPECT_EQ(s.rewardedOutcome, RewardedOutcome::Closed);
    EXPECT_EQ(s.reportThread, ReportThread::Main);
    EXPECT_EQ(s.playSecondsAtStart, 600);
    ASSERT_EQ(s.remoteIntegers.size(), 1u);
    EXPECT_EQ(s.remoteIntegers[0].value, 45);
    ASSERT_EQ(s.abVariants.size(), 1u);
    EXPECT_EQ(s.abVariants[0].variant, "B");
}

// What a shown rewarded video reports, in order, on the frame after the call.
TEST_F(PublisherServiceTest, RewardedVideoReportsFollowTheOutcome) {
    struct Case {
        const char* label;
        RewardedOutcome outcome;
        bool fill;
        bool ready;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"granted", RewardedOutcome::Granted, true, true, {"rewarded", "closed"}},
        {"closed", RewardedOutcome::Closed, true, true, {"closed"}},
        {"failed", RewardedOutcome::Failed, true, true, {"failed:the video failed to play"}},
        {"no fill", RewardedOutcome::Granted, false, true, {"failed:no fill"}},
        {"not ready", RewardedOutcome::Granted, true, false, {"failed:the service is not ready"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world = std::make_unique<World>();
        PublisherSettings s = Ready(c.outcome, c.fill, ReportThread::Worker);
        // 100 s is far beyond the few frames stepped here, so the service stays unready for the
        // whole case.
        if (!c.ready) s.readyDelay = 100;
        PublisherService& service = Service(s);
        Step();
        // The handlers fill this without a lock, so the checks rely on a worker's reports being
        // finished when Step returns.
        std::vector<std::string> reports;
        service.rewardedVideoRewarded.Add([&](const AdInfo& i) {
            EXPECT_EQ(i.placement, "rewarded_chest");
            reports.push_back("rewarded");
        });
        service.rewardedVideoClosed.Add([&](const AdInfo&) { reports.push_back("closed"); });
        service.rewardedVideoShowFailed.Add([&](const AdInfo& i) { reports.push_back("failed:" + i.message); });
        EXPECT_EQ(service.IsRewardedVideoAvailable(), c.fill && c.ready);
        service.ShowRewardedVideo("rewarded_chest");
        // Nothing may be raised from inside the call itself; the caller gets to finish its own
        // work first.
        EXPECT_TRUE(reports.empty());
        Step();
        EXPECT_EQ(reports, c.reports);
        // Three more frames would reveal a late or repeated report.
        StepFrames(3);
        EXPECT_EQ(reports.size(), c.reports.size());
    }
}

TEST_F(PublisherServiceTest, BannersLoadWithFillAndShowOnlyOnceLoaded) {
    PublisherService& service = Service(Ready());
    Step();
    int loaded = 0, failed = 0, clicked = 0;
    service.bannerLoaded.Add([&](const AdInfo&) { ++loaded; });
    service.bannerLoadFailed.Add([&](const AdInfo&) { ++failed; });
    service.bannerClicked.Add([&](const AdInfo&) { ++clicked; });
    // No banner has been loaded yet, so this request must leave nothing shown.
    service.ShowBanner();
    EXPECT_FALSE(service.bannerShown());
    service.LoadBanner(PublisherBannerPosition::Bottom);
    Step();
    EXPECT_EQ(loaded, 1);
    service.ShowBanner();
    EXPECT_TRUE(service.bannerShown());
    service.ClickBanner();
    Step();
    EXPECT_EQ(clicked, 1);
    service.HideBanner();
    EXPECT_FALSE(service.bannerShown());

    // The same service is configured again, and the handlers added above must survive that:
    // `failed` is counted by one of them.
    PublisherSettings empty = Ready();
    empty.fill = false;
    service.Configure(empty);
    service.LoadBanner(PublisherBannerPosition::Top);
    Step();
    EXPECT_EQ(failed, 1);
    // The record holds two LoadBanner calls, Bottom then Top, so back() picks the newer. The
    // position is recorded by name.
    EXPECT_EQ(service.CallsNamed("LoadBanner").back().fields["position"], "Top");
}

TEST_F(PublisherServiceTest, AnalyticsEventsAreAppendedAsJsonLinesWithGameTime) {
    PublisherService& service = Service(Ready());
    StepFrames(30, 0.05);  // 1.5 s of game time
    service.DesignEvent("CP:1:MarketOpened", 0);
    service.ResourceEvent(ResourceFlow::Sink, "Money", 150, "Zone Boat 01", "0");
    service.GameplayStarted();
    service.LevelStarted(2);
    service.TutorialStepStarted(3);
    service.TutorialStepCompleted();
    service.RewardedAdSuggested("rewarded_chest", PublisherService::kDefaultRewardedPlacementType);

    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 7u);
    // The time is copied from the line itself so that the whole object can be compared exactly;
    // its value is checked with a tolerance just below.
    EXPECT_EQ(lines[0], (Json{{"kind", "design"},
                              {"name", "CP:1:MarketOpened"},
                              {"fields", {{"value", 0.0}}},
                              {"time", lines[0]["time"]}}));
    EXPECT_NEAR(lines[0]["time"].get<double>(), 1.5, 1e-6);
    EXPECT_EQ(lines[1]["kind"], "resource");
    EXPECT_EQ(lines[1]["fields"], (Json{{"flow", "Sink"},
                                        {"currency", "Money"},
                                        {"amount", 150.0},
                                        {"itemType", "Zone Boat 01"},
                                        {"itemId", "0"}}));
    EXPECT_EQ(lines[2]["kind"], "gameplayStarted");
    EXPECT_EQ(lines[3]["fields"]["level"], 2);
    EXPECT_EQ(lines[4]["fields"]["step"], 3);
    EXPECT_EQ(lines[5]["kind"], "tutorialStepCompleted");
    EXPECT_EQ(lines[6]["fields"]["placement"], "rewarded_chest");
    // The same events are in the call record, in the same order.
    std::vector<std::string> names;
    for (const auto& c : service.calls()) names.push_back(c.name);
    // An exact list, so it also shows that configuring and stepping the service add no entries of
    // their own.
    EXPECT_EQ(names, (std::vector<std::string>{"DesignEvent", "ResourceEvent", "GameplayStarted", "LevelStarted",
                                               "TutorialStepStarted", "TutorialStepCompleted", "RewardedAdSuggested"}));
}

// Lines written from several threads at once never interleave.
TEST_F(PublisherServiceTest, EventsFromManyThreadsStayWholeLines) {
    PublisherService& service = Service(Ready());
    constexpr int kThreads = 4, kEach = 250;
    std::vector<std::thread> threads;
    // `t` is captured by value because the loop goes on changing it while the threads run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&service, t] {
            for (int i = 0; i < kEach; ++i) service.DesignEvent("thread " + std::to_string(t), static_cast<float>(i));
        });
    // All writers must be finished before the file is read, or the count of 4 * 250 = 1000 lines
    // could come up short.
    for (auto& th : threads) th.join();
    const auto lines = AnalyticsLines();  // every line parses
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kEach));
    std::map<std::string, float> last;
    for (const Json& l : lines) {
        const std::string name = l["name"];
        const float value = l["fields"]["value"];
        // The first line of each thread has nothing to be compared with. Without this check
        // last[name] would insert 0, and the first value, 0, would fail the strict comparison.
        if (last.count(name)) {
            // Threads may mix in the file, but each one's own values must keep rising, which rules
            // out reordered and duplicated lines.
            EXPECT_GT(value, last[name]);
        }
        last[name] = value;
    }
}

TEST_F(PublisherServiceTest, RemoteValuesAnswerOnceReadyAndDefaultOtherwise) {
    PublisherSettings s = Ready();
    s.readyDelay = 1;
    s.remoteIntegers = {{"I_FIRST_IS", 0}, {"I_IS_TIMER", 45}};
    s.abVariants = {{"interstitials", "B"}};
    PublisherService& service = Service(s);
    // 45 is already configured, but until the service is ready the caller's default wins.
    EXPECT_EQ(service.GetRemoteInt("I_IS_TIMER", 120), 120);  // not ready yet
    EXPECT_EQ(service.GetAbTestVariant("interstitials"), "");
    StepSeconds(1.0);
    ASSERT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.GetRemoteInt("I_IS_TIMER", 120), 45);
    // A configured 0 is a real answer and must not be taken for a missing value, which would give
    // 120.
    EXPECT_EQ(service.GetRemoteInt("I_FIRST_IS", 120), 0);
    EXPECT_EQ(service.GetRemoteInt("I_UNKNOWN", 7), 7);
    EXPECT_EQ(service.GetAbTestVariant("interstitials"), "B");
    // front() is the call made before the service was ready, so calls answered with the default
    // are recorded too.
    EXPECT_EQ(service.CallsNamed("GetRemoteInt").front().fields["name"], "I_IS_TIMER");
}

TEST_F(PublisherServiceTest, GameplaySecondsAddThisRunToEarlierOnes) {
    PublisherSettings s = Ready();
    s.playSecondsAtStart = 100;
    PublisherService& service = Service(s);
    StepSeconds(2.5, 0.05);
    // 100 earlier seconds plus 2.5 from this run make 102.5, reported as whole seconds with the
    // fraction dropped.
    EXPECT_EQ(service.TotalGameplaySeconds(), 102);
}

TEST_F(PublisherServiceTest, TheRecordKeepsOnlyTheNewestCalls) {
    PublisherService& service = Service(Ready());
    // With the HideBanner below, this makes six calls more than the record holds, so the six
    // oldest must go. The different last name lets back() prove that the newest call was kept.
    for (std::size_t i = 0; i < PublisherService::kMaxRecordedCalls + 5; ++i) service.ShowInterstitial("interstitial");
    service.HideBanner();
    const auto calls = service.calls();
    EXPECT_EQ(calls.size(), PublisherService::kMaxRecordedCalls);
    EXPECT_EQ(calls.back().name, "HideBanner");
}

}  // namespace
