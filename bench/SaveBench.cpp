#include <benchmark/benchmark.h>

#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfRegistration.h"
#include "engine/persistence/NrbfWriter.h"
#include "framework/save/GlobalSave.h"
#include "framework/save/SimpleFloatSave.h"
#include "framework/save/SimpleIntSave.h"

namespace {

// Record shapes like the game's: an upgrade stage, a store list with a title.
struct BenchUpgradeSave : Orvane::ISaveObject {
    int upgradeLevel = 0;
    bool isBought = false;
    void Flush() override {}
};
const Engine::NrbfRegistration<BenchUpgradeSave> kBenchUpgradeSaveClass{
    "Bench.UpgradeSave", Engine::NrbfField("upgradeLevel", &BenchUpgradeSave::upgradeLevel),
    Engine::NrbfField("isBought", &BenchUpgradeSave::isBought)};

struct BenchStoreSave : Orvane::ISaveObject {
    std::string title;
    std::vector<int> ids;
    void Flush() override {}
};
const Engine::NrbfRegistration<BenchStoreSave> kBenchStoreSaveClass{
    "Bench.StoreSave", Engine::NrbfField("title", &BenchStoreSave::title), Engine::NrbfList("ids", &BenchStoreSave::ids)};

std::shared_ptr<Orvane::ISaveObject> MakeRecord(int i) {
    switch (i % 4) {
        case 0: {
            auto r = std::make_shared<Orvane::SimpleIntSave>();
            r->value = i;
            return r;
        }
        case 1: {
            auto r = std::make_shared<Orvane::SimpleFloatSave>();
            r->value = static_cast<float>(i) * 0.5f;
            return r;
        }
        case 2: {
            auto r = std::make_shared<BenchUpgradeSave>();
            r->upgradeLevel = i % 7;
            r->isBought = i % 3 == 0;
            return r;
        }
        default: {
            auto r = std::make_shared<BenchStoreSave>();
            r->title = "Upgrade Purchase Point:Boat_L1_D" + std::to_string(i);
            r->ids = {1, 2, i};
            return r;
        }
    }
}

Orvane::GlobalSave MakeRoot(int records) {
    Orvane::GlobalSave root;
    root.buildId = "1.0.0";
    for (int i = 0; i < records; ++i)
        root.saveObjectsList.push_back(std::make_shared<Orvane::SavedDataContainer>(i * 7919, MakeRecord(i)));
    root.saveObjects = root.saveObjectsList;
    root.gameTime = 1234.5f;
    root.lastExitTime = Engine::DateTime::Now();
    return root;
}

void BM_SaveWrite(benchmark::State& state) {
    const auto root = MakeRoot(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = Engine::NrbfWriter().Write(root);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    const auto bytes = Engine::NrbfWriter().Write(MakeRoot(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto root = Engine::NrbfReader().Read<Orvane::GlobalSave>(bytes);
        benchmark::DoNotOptimize(root.get());
    }
}
BENCHMARK(BM_SaveRead)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
