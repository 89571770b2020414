#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "integration/ads/MainThreadEventQueue.h"

namespace {

// A frame's drain with nothing queued: what every frame pays when no report came.
void BM_AdsQueueIdleDrain(benchmark::State& state) {
    Orvane::Kelporia::MainThreadEventQueue queue;
    for (auto _ : state) queue.Drain();
}
BENCHMARK(BM_AdsQueueIdleDrain);

// N callbacks posted from another thread while the main thread drains; reported per callback.
void BM_AdsQueuePostAndDrain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Orvane::Kelporia::MainThreadEventQueue queue;
    std::int64_t ran = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::thread poster([&] {
            for (int i = 0; i < n; ++i) queue.Post([&ran] { ++ran; });
            done = true;
        });
        while (!done) queue.Drain();
        poster.join();
        queue.Drain();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AdsQueuePostAndDrain)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
