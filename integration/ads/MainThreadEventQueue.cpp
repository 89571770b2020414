/*
 * Mirrors the length of a mutex-guarded vector in an atomic count, which is written while the lock
 * is still held, so the drain loop can test for work without locking.
 */
#include "integration/ads/MainThreadEventQueue.h"

#include "engine/core/Fault.h"

namespace Orvane::Kelporia {

void MainThreadEventQueue::Post(SimpleCallback callback) {
    if (!callback) return;
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(callback));
    count_.store(static_cast<int>(events_.size()), std::memory_order_release);
}

void MainThreadEventQueue::Drain() {
    std::vector<SimpleCallback> batch;
    while (Count() > 0) {
        {
            std::lock_guard lock(mutex_);
            // The batch is empty here, from its construction or from the clear below, so the swap
            // leaves events_ empty, matching the zero stored next.
            batch.swap(events_);
            count_.store(0, std::memory_order_release);
        }
        for (SimpleCallback& callback : batch) Engine::Fault::Guard("main-thread event", nullptr, callback);
        batch.clear();
    }
}

void MainThreadEventQueue::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
    count_.store(0, std::memory_order_release);
}

}  // namespace Orvane::Kelporia
