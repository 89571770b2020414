/*
 * Times the binary save writer and reader separately on a root from MakeSaveBenchRoot, which is
 * built outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include "bench/SaveBenchRoot.h"
#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfWriter.h"

namespace {

// tests/framework/save/peer/bench-save times .NET's serializer on the same root beside these.
void BM_SaveWrite(benchmark::State& state) {
    const auto root = Orvane::Bench::MakeSaveBenchRoot(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = Engine::NrbfWriter().Write(root);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // Size of the last output; the root doesn't change between passes.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The root is serialised once up front, so the loop covers only parsing and building a new object
// graph from the same bytes.
void BM_SaveRead(benchmark::State& state) {
    const auto bytes = Engine::NrbfWriter().Write(Orvane::Bench::MakeSaveBenchRoot(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto root = Engine::NrbfReader().Read<Orvane::GlobalSave>(bytes);
        benchmark::DoNotOptimize(root.get());
    }
}
BENCHMARK(BM_SaveRead)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
