#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class World;
}

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia::Testing {

// Watches a level being played, frame by frame, for what must never happen: a customer or a
// crew member at work who stays unchanged (same place, state and load) for minutes, items out
// of their pools that no storage holds and that do not come back, workers out of their pools
// that no crew counts.
class PlayWatch {
public:
    static constexpr float SAMPLE_INTERVAL = 30.0f;  // seconds between the pool counts
    // Items out of their pools but in no storage are in flight between two storages: a ship's new
    // cargo or a crew's loads make short peaks. A leak stays: the fewest of any five samples in a
    // row (two and a half minutes) must be as few as a handful of flights.
    static constexpr std::size_t LEAK_WINDOW = 5;

    explicit PlayWatch(Engine::World& world);

    // After every frame, with the game time.
    void Watch(float now);

    float WorstCustomer() const { return worstCustomer_; }  // seconds unchanged
    const std::string& StuckCustomer() const { return stuckCustomer_; }
    float WorstWorker() const { return worstWorker_; }
    const std::string& StuckWorker() const { return stuckWorker_; }
    // The fewest items out of their pools and in no storage over the worst window of samples.
    int WorstUnstored() const { return worstUnstored_; }
    const std::string& UnstoredSeries() const { return unstoredSeries_; }
    // The first time the workers out of their pools were not the crews' members; empty if never.
    const std::string& PoolFault() const { return poolFault_; }
    int MostCustomers() const { return mostCustomers_; }
    // Market customers who went on to leave, each visit once.
    int ServedCustomers() const { return servedCustomers_; }

private:
    struct Progress {
        Engine::Vector3 position{0.0f};
        int state = 0;
        int carried = 0;
        float since = 0.0f;
    };
    // Checks one character; returns how long it has been unchanged.
    float Track(const void* who, const Engine::Vector3& at, int state, int carried, float now);
    void WatchCustomers(float now);
    void WatchWorkers(float now);
    void Sample(float now);
    int ItemsOut() const;
    int ItemsStored() const;

    Engine::World& world_;
    std::vector<std::shared_ptr<Pool>> customerPools_;
    std::vector<std::shared_ptr<Pool>> workerPools_;
    std::map<const void*, Progress> seen_;
    std::map<const void*, bool> leaving_;
    float worstCustomer_ = 0.0f;
    float worstWorker_ = 0.0f;
    std::string stuckCustomer_;
    std::string stuckWorker_;
    std::vector<int> unstoredSamples_;
    int worstUnstored_ = 0;
    std::string unstoredSeries_;
    std::string poolFault_;
    float nextSample_ = SAMPLE_INTERVAL;
    int mostCustomers_ = 0;
    int servedCustomers_ = 0;
};

}  // namespace Orvane::Kelporia::Testing
