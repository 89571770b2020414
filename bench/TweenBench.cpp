#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"

namespace {

// One frame with N position tweens running on the frame list; reported per tween. The tweens
// are long enough never to end inside the measurement.
void BM_TweenFrame(benchmark::State& state) {
    Engine::World world;
    Orvane::Tween::CreateHost(300, 30, 0, false);
    const int n = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Orvane::TweenCase>> cases;
    cases.reserve(static_cast<std::size_t>(n));
    Engine::Debug::SetStderr(false);  // the list grows past its start size once
    for (int i = 0; i < n; ++i) {
        Engine::Transform& t = world.CreateGameObject("Moving")->transform();
        cases.push_back(Orvane::TweenExtensions::DOMove(t, {static_cast<float>(i), 1.0f, 2.0f}, 1e6f)
                            ->SetEasing(Orvane::Ease::Type::QuadOut));
    }
    Engine::Debug::SetStderr(true);
    Engine::FrameLoop::Step(world, 1.0 / 60.0);  // the host starts
    for (auto _ : state) Engine::FrameLoop::Step(world, 1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
