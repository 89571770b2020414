#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"

using namespace Engine;

namespace {

struct EmptyUpdate : Behaviour {
    void Update() override {}
};

// One frame over N active behaviours with an empty update; reported per behaviour.
void BM_UpdateDispatch(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) world.CreateGameObject("B")->AddComponent<EmptyUpdate>();
    FrameLoop::Step(world, 1.0 / 60.0);  // run the start hooks
    for (auto _ : state) FrameLoop::Step(world, 1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
