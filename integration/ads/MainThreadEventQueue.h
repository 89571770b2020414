#pragma once
#include <atomic>
#include <mutex>
#include <vector>

#include "framework/core/SimpleCallback.h"

namespace Orvane::Kelporia {

// Callbacks posted from any thread, run on the main thread by Drain. A drain takes the batch
// queued so far under the lock and runs it without the lock, and repeats until nothing is
// left: callbacks posted meanwhile (from other threads or by a running callback) run in the
// same drain, none is lost or run twice, and no callback runs while the lock is held.
class MainThreadEventQueue {
public:
    // An empty callback is ignored.
    void Post(SimpleCallback callback);
    // Runs everything queued, each inside the fault boundary. Main thread only.
    void Drain();
    // Callbacks waiting; a drain with nothing queued costs only this read.
    int Count() const { return count_.load(std::memory_order_acquire); }
    void Clear();

private:
    std::mutex mutex_;
    std::vector<SimpleCallback> events_;
    std::atomic<int> count_{0};
};

}  // namespace Orvane::Kelporia
