/*
 * Observes a running level without changing it and keeps the worst it has seen, so a stall or leak
 * that later clears still shows at the end. Each call to Watch measures how long active customers
 * and working crew members have gone without any change, all through the shared record in Track.
 * At intervals it also compares the items and workers out of their pools with those that storages
 * and crews account for.
 */
#include "tests/scenario/PlayWatch.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "characters/market/MarketCustomerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/storage/AbstractStorage.h"
#include "tests/support/game/GameWorld.h"

namespace Orvane::Kelporia::Testing {

namespace {
constexpr float kMoved = 0.3f;  // metres that count as a move
const char* const kCustomerPools[] = {"Market Customer", "Food Place Customer"};
const char* const kWorkerPools[] = {"Workers", "Trolley", "Trader", "Trolley Trader", "Waiter"};

std::string Place(const Engine::Vector3& at) { return std::to_string(at.x) + ", " + std::to_string(at.z); }
}  // namespace

// Names without a pool are skipped, so the pools have to exist before the watch is built.
PlayWatch::PlayWatch(Engine::World& world) : world_(world) {
    for (const char* name : kCustomerPools)
        if (auto pool = PoolManager::GetPoolByName(name)) customerPools_.push_back(pool);
    for (const char* name : kWorkerPools)
        if (auto pool = PoolManager::GetPoolByName(name)) workerPools_.push_back(pool);
}

// Returns the seconds since this one last moved, changed state or changed its load; a first
// sighting gives 0. Last changed at 100 s and seen the same at 130 s, it gives 30.
float PlayWatch::Track(const void* who, const Engine::Vector3& at, int state, int carried, float now) {
    auto [it, fresh] = seen_.try_emplace(who, Progress{at, state, carried, now});
    Progress& p = it->second;
    // Distance is measured from the place of the last recorded change, not from the previous call,
    // so slow walking adds up: at 0.1 m a call, the record renews after a few calls. Jitter within
    // 0.3 m does not renew it.
    if (!fresh && (glm::distance(p.position, at) > kMoved || p.state != state || p.carried != carried))
        p = {at, state, carried, now};
    return now - p.since;
}

void PlayWatch::Watch(float now) {
    WatchCustomers(now);
    WatchWorkers(now);
    if (now >= nextSample_) {
        // Counted from now rather than from the time the sample was due, so a late call does not
        // cause a burst of samples.
        nextSample_ = now + SAMPLE_INTERVAL;
        Sample(now);
    }
}

void PlayWatch::WatchCustomers(float now) {
    int out = 0;
    for (const auto& pool : customerPools_)
        for (const auto& copy : pool->PooledObjects()) {
            if (!copy || !copy->activeSelf()) continue;
            ++out;
            int state = 0;
            const SimpleEntityStorageBehavior* stack = nullptr;
            if (const auto* market = copy->GetComponent<MarketCustomerBehavior>()) {
                state = static_cast<int>(market->marketState);
                stack = market->Storage();
                // Each visit that ends in leaving counts once.
                const bool leaving = market->marketState == MarketState::Leaving;
                // A market customer seen for the first time starts as not leaving. Only the change
                // into Leaving counts, so many frames of leaving add one, and a reused copy adds
                // another on its next visit.
                bool& was = leaving_[market];
                if (leaving && !was) ++servedCustomers_;
                was = leaving;
            } else if (const auto* food = copy->GetComponent<FoodPlaceCustomerBehavior>()) {
                // The offset keeps the two kinds apart in the message: 3 is a market customer's
                // state, 103 a food place customer's.
                state = 100 + static_cast<int>(food->State);
                stack = food->Storage();
            } else {
                continue;
            }
            const Engine::Vector3 at = copy->transform().position();
            const float unchanged = Track(copy.get(), at, state, stack ? stack->Count() : 0, now);
            if (unchanged > worstCustomer_) {
                worstCustomer_ = unchanged;
                stuckCustomer_ = copy->name() + " in state " + std::to_string(state) + " at " + Place(at);
            }
        }
    mostCustomers_ = std::max(mostCustomers_, out);
}

void PlayWatch::WatchWorkers(float now) {
    for (WorkersManager* crew : world_.FindObjectsOfType<WorkersManager>())
        for (const auto& handle : crew->Workers()) {
            const WorkerBehavior* worker = handle.get();
            // Workers in other states are passed over, so standing idle outside Working adds
            // nothing to the worst time. That is also why Track gets a constant state.
            if (!worker || worker->State() != WorkerState::Working || !worker->gameObject().activeSelf()) continue;
            const Engine::Vector3 at = worker->transform().position();
            const float unchanged = Track(worker, at, 0, worker->PileCount(), now);
            if (unchanged > worstWorker_) {
                worstWorker_ = unchanged;
                stuckWorker_ = worker->gameObject().name() + " of " + crew->gameObject().name() + " at " + Place(at);
            }
        }
}

int PlayWatch::ItemsOut() const {
    int n = 0;
    for (const auto& [type, pool] : ResourceManager::resources())
        if (pool) n += ActiveCopies(*pool);
    return n;
}

int PlayWatch::ItemsStored() const {
    int n = 0;
    for (AbstractStorage* storage : world_.FindObjectsOfType<AbstractStorage>()) n += storage->Count();
    return n;
}

void PlayWatch::Sample(float now) {
    // Every item out is in a storage or on its way to one.
    const int unstored = ItemsOut() - ItemsStored();
    unstoredSamples_.push_back(unstored);
    // Nothing is judged until the window is full. The window's minimum is what counts, because
    // items on their way raise single samples while a leak raises them all: with a window of
    // three, 4, 9, 2 gives 2, but 5, 6, 7 gives 5.
    if (unstoredSamples_.size() >= LEAK_WINDOW)
        worstUnstored_ = std::max(worstUnstored_, *std::min_element(unstoredSamples_.end() - LEAK_WINDOW, unstoredSamples_.end()));
    unstoredSeries_ += " " + std::to_string(unstored);
    // Every worker out is a crew's member.
    int crew = 0;
    for (WorkersManager* manager : world_.FindObjectsOfType<WorkersManager>())
        for (const auto& handle : manager->Workers())
            if (handle && handle->gameObject().activeSelf()) ++crew;
    int workersOut = 0;
    for (const auto& pool : workerPools_) workersOut += ActiveCopies(*pool);
    // A difference either way is a fault, such as 5 active copies for 4 crew members. Only the
    // first is kept, with its time, so later ones do not overwrite it.
    if (workersOut != crew && poolFault_.empty())
        poolFault_ = std::to_string(workersOut) + " workers out of their pools for a crew of " + std::to_string(crew) +
                     " at " + std::to_string(now) + " s";
}

}  // namespace Orvane::Kelporia::Testing
