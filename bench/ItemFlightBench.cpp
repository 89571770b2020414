/*
 * Times items flying into piles in two ways: as whole frames of a scene, and as the flight job
 * alone over plain arrays. FlightScene sets up the item template, the resource manager and the
 * piles, then stores each item in a pile to start its flight. RunFlights steps that scene with the
 * job system parallel or not. The parallel switch is shared by the whole process, so each run sets
 * it before timing and turns it back on afterwards.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "resources/ResourceComponents.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"

namespace {

using namespace Orvane::Kelporia;
using Engine::Vector3;

// A scene of N items flying into 20 turned piles, slowly enough that none lands while measured.
struct FlightScene {
    Engine::World world;
    ResourcePileFlightBehavior* flights = nullptr;

    explicit FlightScene(int n) {
        auto& registry = Engine::ComponentRegistry::Instance();
        Engine::RegisterEngineComponents(registry);
        RegisterResourceComponents(registry);
        Engine::AssetDatabase::Of(world).AddSource(
            Engine::AssetKind::Template, "Bench Item",
            R"({"name": "Bench Item", "components": [{"type": "ResourceBehavior", "fields": {"type": "Box"}}]})");
        flights = world.CreateGameObject("Flights")->AddComponent<ResourcePileFlightBehavior>();

        auto db = std::make_shared<ResourceDatabase>();
        ResourceData row;
        row.type = ResourceType::Box;
        row.templ = Engine::TemplateRef("Bench Item");
        // The pool is sized for all n items, since none of them goes back while the scene is
        // measured.
        row.poolSize = n;
        db->resources.push_back(row);
        Engine::GameObject* m = world.CreateGameObject("Resources");
        // The object stays inactive while the manager is added and given its database, so it
        // becomes active only with the data in place. The piles below are built in the same way.
        m->SetActive(false);
        m->AddComponent<ResourceManager>()->database = db;
        m->SetActive(true);

        auto data = std::make_shared<ResourcePileData>();
        // So low a speed keeps the items in the air through the timed frames. A higher one could
        // let some land, and RunFlights would then reject the run.
        data->speed = 1e-4f;
        data->key1 = Orvane::DuoVector3(Vector3(-1, 2, -1), Vector3(1, 4, 1));
        data->key2 = Orvane::DuoVector3(Vector3(-1, 1, -1), Vector3(1, 2, 1));
        constexpr int kPiles = 20;
        // Rounds up so that each pile has a place for its share: 2000 items give 2019 / 20 = 100
        // places, and 2001 would give 101.
        const int perPile = (n + kPiles - 1) / kPiles;
        auto places = std::make_shared<ChaoticPilePositionsData>();
        // Places fill layers of 5 by 5, 0.3 apart, with a new layer 0.2 higher after every 25.
        // Place 37 is in column 2, row 2 of the second layer, at (0.6, 0.2, 0.6).
        for (int i = 0; i < perPile; ++i)
            places->resourcePositions.push_back({Vector3(0.3f * (i % 5), 0.2f * (i / 25), 0.3f * ((i / 5) % 5)),
                                                 Engine::Math::Euler(0, 17.0f * static_cast<float>(i), 0)});
        std::vector<ResourcePileChaoticBehavior*> piles;
        for (int p = 0; p < kPiles; ++p) {
            Engine::GameObject* go = world.CreateGameObject("Pile");
            const float a = 6.2831853f * static_cast<float>(p) / kPiles;
            go->transform().SetPosition({20 * std::cos(a), 0, 20 * std::sin(a)});
            go->transform().SetRotation(Engine::Math::Euler(0, 18.0f * static_cast<float>(p), 0));
            go->SetActive(false);
            auto* pile = go->AddComponent<ResourcePileChaoticBehavior>();
            pile->data = data;
            pile->positionData = places;
            go->SetActive(true);
            piles.push_back(pile);
        }
        Engine::FrameLoop::Step(world, 1.0 / 60.0);  // everything starts
        for (int i = 0; i < n; ++i) {
            ResourceBehavior* item = ResourceManager::GetResource(ResourceType::Box);
            item->transform().SetPosition({static_cast<float>(i % 40), 1, static_cast<float>(i / 40)});
            // Items are dealt to the piles in turn, so their loads differ by at most one and none
            // needs more than perPile places. Item 45 goes to pile 5.
            piles[static_cast<std::size_t>(i % kPiles)]->Store(item);
        }
        Engine::FrameLoop::Step(world, 1.0 / 60.0);
    }
};

void RunFlights(benchmark::State& state, bool parallel) {
    const int n = static_cast<int>(state.range(0));
    FlightScene scene(n);
    Engine::Jobs::SetParallel(parallel);
    for (auto _ : state) Engine::FrameLoop::Step(scene.world, 1.0 / 60.0);
    Engine::Jobs::SetParallel(true);
    // If the count has changed, the frames did not all carry n flights and the time per item would
    // be wrong, so the run is reported as an error.
    if (scene.flights->Count() != n) state.SkipWithError("flights landed while measured");
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["workers"] = parallel ? Engine::Jobs::WorkerCount() : 1;
}

// One frame with N items in flight: the job on all cores, then applied.
void BM_ItemFlights(benchmark::State& state) { RunFlights(state, true); }
// The same frame with the job run on the main thread.
void BM_ItemFlightsOneThread(benchmark::State& state) { RunFlights(state, false); }

// The job alone, scheduled and completed, over N flights' data (no scene): what the cores add.
void BM_ItemFlightJob(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const bool parallel = state.range(1) != 0;
    // Both arrays get their full size here because the job keeps raw pointers into them; resizing
    // either later would leave those pointers dangling.
    std::vector<ResourcePileFlightBehavior::FlightData> in(n);
    std::vector<ResourcePileFlightBehavior::ResultData> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        in[i].key1 = {0.1f, 2, 0, static_cast<float>(i % 7)};
        in[i].key2 = {0, 1, 0.2f, 10};
        in[i].storageRotation = Engine::Math::Euler(0, static_cast<float>(i), 0);
        in[i].adjustedLocalRotation = Engine::Math::Euler(0, 45, 0);
    }
    const ResourcePileFlightBehavior::ItemsFlightJob job{in.data(), out.data()};
    Engine::Jobs::SetParallel(parallel);
    for (auto _ : state) {
        // Each batch covers the indices from b up to but not including e. The lambda copies the
        // job, which holds just the two pointers, so all batches write to the same output array,
        // each at its own indices.
        Engine::JobHandle h = Engine::Jobs::Schedule(n, ResourcePileFlightBehavior::kBatchSize, [job](std::size_t b, std::size_t e) {
            for (std::size_t i = b; i < e; ++i) job.Execute(i);
        });
        // Waiting here keeps the next round from writing to the output while this one still runs,
        // and makes the timing cover the finished work.
        h.Complete();
        benchmark::DoNotOptimize(out.data());
    }
    Engine::Jobs::SetParallel(true);
}

BENCHMARK(BM_ItemFlights)->Arg(2000)->Unit(benchmark::kMicrosecond);
// The second argument is the parallel switch: 1 spreads the batches over the workers, 0 gives the
// single-thread figure to compare with.
BENCHMARK(BM_ItemFlightJob)->Args({2000, 1})->Args({2000, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemFlightsOneThread)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
