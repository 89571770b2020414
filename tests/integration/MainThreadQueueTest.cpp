#include <atomic>
#include <thread>

#include "engine/core/GameObject.h"
#include "integration/ads/AdEventExecutor.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/MainThreadEventQueue.h"
#include "tests/integration/IntegrationFixture.h"

using namespace Orvane::Kelporia;
using namespace Orvane::Kelporia::Testing;

namespace {

// Four threads post 10,000 callbacks each while the main thread keeps draining: every
// callback runs exactly once, and on the main thread.
TEST(MainThreadEventQueueTest, CallbacksPostedFromManyThreadsRunOnceOnTheMainThread) {
    constexpr int kThreads = 4, kEach = 10000;
    MainThreadEventQueue queue;
    std::vector<int> runs(kThreads * kEach, 0);  // written by the main thread only
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    std::atomic<int> finished{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                const int id = t * kEach + i;
                queue.Post([&, id] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    ++runs[id];
                });
            }
            ++finished;
        });
    while (finished < kThreads) queue.Drain();
    for (auto& th : threads) th.join();
    queue.Drain();

    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), kThreads * kEach);
}

TEST(MainThreadEventQueueTest, EmptyCallbacksAreIgnoredAndAFailingOneDoesNotStopTheRest) {
    Engine::LogCapture log;
    MainThreadEventQueue queue;
    int ran = 0;
    queue.Post(nullptr);
    EXPECT_EQ(queue.Count(), 0);
    queue.Post([] { throw std::runtime_error("broken report"); });
    queue.Post([&] { ++ran; });
    queue.Drain();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("broken report"));
}

using AdsQueueTest = IntegrationTest;

// A queued callback that queues another (a reward that queues the game's callback) and one
// posted from another thread during the drain all run in the same frame.
TEST_F(AdsQueueTest, CallbacksQueuedDuringADrainRunInTheSameFrame) {
    Create("Executor")->AddComponent<AdEventExecutor>();
    std::vector<std::string> order;
    AdsManager::CallEventInMainThread([&] {
        order.push_back("report");
        AdsManager::CallEventInMainThread([&] { order.push_back("game callback"); });
        std::thread([&] { AdsManager::CallEventInMainThread([&] { order.push_back("from another thread"); }); }).join();
    });
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"report", "game callback", "from another thread"}));
    EXPECT_EQ(AdsManager::mainThreadEventsCount(), 0);
}

}  // namespace
