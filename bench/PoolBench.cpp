/*
 * Times a full cycle over one pool: each pass takes n objects from it and then deactivates them,
 * which is how they go back. Every pass therefore starts with the same n copies free.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/time/FrameLoop.h"
#include "framework/pool/PoolManager.h"

using namespace Engine;

namespace {

// Takes every copy of a pool of N, then gives them all back; reported per take-and-return.
void BM_PoolGetReturn(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    // The pool settings below refer to this template by the name "Coin", so it is added before the
    // pool.
    AssetDatabase::Of(world).AddSource(AssetKind::Template, "Coin", R"({"name": "Coin"})");
    world.CreateGameObject("Pools")->AddComponent<Orvane::PoolManager>()->Initialise();
    auto pool = Orvane::PoolManager::AddPool(Orvane::PoolSettings("Coins", "Coin", n, false));
    std::vector<GameObject*> taken(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) taken[static_cast<std::size_t>(i)] = pool->GetPooledObject();
        for (GameObject* copy : taken) copy->SetActive(false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    // Elapsed time divided by iterations * n: a pass of 50 microseconds over 1000 pairs reads as
    // 50 ns.
    state.counters["ns_per_pair"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PoolGetReturn)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
