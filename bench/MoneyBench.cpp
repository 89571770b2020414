#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/tween/Tween.h"
#include "resources/money/MoneyStackExplosionBehavior.h"

using namespace Engine;

namespace {

// The short text of amounts across every magnitude; reported per amount.
void BM_CurrencyFormat(benchmark::State& state) {
    std::vector<int> amounts;
    for (int v = 7; v < 2000000000; v = v * 3 + 1) amounts.push_back(v);
    for (auto _ : state)
        for (int v : amounts) benchmark::DoNotOptimize(Orvane::CurrenciesHelper::Format(v));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_CurrencyFormat);

// One frame of N bills in the air after a pick: the arcs as one parallel job, applied in late
// update. Bills are re-thrown as they land so the count stays N.
void BM_MoneyExplosionFrame(benchmark::State& state) {
    World world;
    Orvane::Tween::CreateHost();
    const int n = static_cast<int>(state.range(0));
    auto* stack = world.CreateGameObject("Stack")->AddComponent<Orvane::Kelporia::MoneyStackExplosionBehavior>();
    std::vector<Transform*> bills;
    for (int i = 0; i < n; ++i) bills.push_back(&world.CreateGameObject("Bill " + std::to_string(i))->transform());
    for (Transform* b : bills) stack->Explode(*b, {0, -1, 0});
    FrameLoop::Step(world, 1.0 / 60.0);
    for (auto _ : state) {
        for (Transform* b : bills)
            if (!b->gameObject().activeSelf()) {
                b->gameObject().SetActive(true);
                stack->Explode(*b, {0, -1, 0});
            }
        FrameLoop::Step(world, 1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MoneyExplosionFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
