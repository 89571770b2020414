/*
 * Times whole frames of a scene in which customers stand in trigger zones and draw items from the
 * pile beside each zone. ZoneScene sets up the components, item pool, piles, zones and carriers,
 * then steps a few frames so that transfers are under way. The benchmark steps the world and,
 * every kFramesPerRefill frames, pauses the timer, counts what is carried and returns it to the
 * piles. This keeps the piles from running dry and the carriers from filling up.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "characters/customers/CustomerBehavior.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "framework/tween/Tween.h"
#include "resources/ResourceComponents.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace {

using namespace Orvane::Kelporia;
using Engine::Vector3;

constexpr int kZones = 50;
constexpr int kPileSize = 250;      // per zone: enough for 100 frames of its carriers
constexpr int kCarried = 100;       // places per carrier: never full within 100 frames
constexpr int kFramesPerRefill = 100;

// N carriers standing in 50 pick-up zones, each taking items at the zone's cadence.
struct ZoneScene {
    Engine::World world;
    std::vector<ResourcePileChaoticBehavior*> piles;
    std::vector<SimpleEntityStorageBehavior*> carriers;
    // Parallel to carriers: zoneOf[i] is the index in piles of the pile that carriers[i] draws
    // from.
    std::vector<int> zoneOf;

    explicit ZoneScene(int n) {
        auto& registry = Engine::ComponentRegistry::Instance();
        // Component types are registered before the item template, which names "ResourceBehavior"
        // as a string.
        Engine::RegisterEngineComponents(registry);
        RegisterResourceComponents(registry);
        Engine::AssetDatabase::Of(world).AddSource(
            Engine::AssetKind::Template, "Bench Fish",
            R"({"name": "Bench Fish", "components": [{"type": "ResourceBehavior", "fields": {"type": "Fish_1"}}]})");
        Orvane::Tween::CreateHost();
        world.CreateGameObject("Flights")->AddComponent<ResourcePileFlightBehavior>();
        auto db = std::make_shared<ResourceDatabase>();
        ResourceData row;
        row.type = ResourceType::Fish_1;
        row.templ = Engine::TemplateRef("Bench Fish");
        // 50 * 250 = 12500 copies, exactly what the piles take below.
        row.poolSize = kZones * kPileSize;
        db->resources.push_back(row);
        Engine::GameObject* m = world.CreateGameObject("Resources");
        // Activated only once the database is assigned, so the manager never becomes active
        // without it. Piles, zones and customers below follow the same pattern.
        m->SetActive(false);
        m->AddComponent<ResourceManager>()->database = db;
        m->SetActive(true);

        auto pileData = std::make_shared<ResourcePileData>();
        auto places = std::make_shared<ChaoticPilePositionsData>();
        // One place per item in a single column, 0.2 apart: the last of the 250 is at height 49.8.
        for (int i = 0; i < kPileSize; ++i) places->resourcePositions.push_back({Vector3(0, 0.2f * i, 0), {1, 0, 0, 0}});
        auto carriedData = std::make_shared<ResourcePileData>();
        carriedData->dimensions = {1, static_cast<float>(kCarried), 1};
        carriedData->speed = 0;  // items land at once: the zones' cost, not the flights'

        for (int z = 0; z < kZones; ++z) {
            // A grid of 10 by 5 zones, 10 units apart: zone 23 is at x = 30, z = 20. The boxes are
            // 3 wide, so neighbouring zones don't overlap.
            const Vector3 at{static_cast<float>(z % 10) * 10, 0, static_cast<float>(z / 10) * 10};
            Engine::GameObject* pileObject = world.CreateGameObject("Pile");
            pileObject->SetActive(false);
            pileObject->transform().SetPosition(at + Vector3(3, 0, 0));
            auto* pile = pileObject->AddComponent<ResourcePileChaoticBehavior>();
            pile->data = pileData;
            pile->positionData = places;
            pileObject->SetActive(true);
            pile->StoreInstant(ResourceManager::GetResources(ResourceType::Fish_1, kPileSize));
            piles.push_back(pile);

            Engine::GameObject* zoneObject = world.CreateGameObject("Zone");
            zoneObject->SetActive(false);
            zoneObject->transform().SetPosition(at);
            auto* box = zoneObject->AddComponent<Engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize({3, 2, 3});
            auto* zone = zoneObject->AddComponent<ResourcePileExtractorBehavior>();
            zone->supportedEntities = EntityType::Customer;
            zone->sourceStorage = pile;
            zoneObject->SetActive(true);
        }
        for (int i = 0; i < n; ++i) {
            // Carriers are dealt out round-robin: 200 of them make 4 per zone, offset by 0, 0.2,
            // 0.4 and 0.6 along x, which keeps them all within the box's half-width of 1.5.
            const int z = i % kZones;
            Engine::GameObject* go = world.CreateGameObject("Customer");
            go->SetActive(false);
            go->transform().SetPosition(Vector3(static_cast<float>(z % 10) * 10, 0, static_cast<float>(z / 10) * 10) +
                                        Vector3(0.2f * static_cast<float>(i / kZones), 0, 0));
            go->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
            auto* storage = go->AddComponent<SimpleEntityStorageBehavior>();
            storage->data = carriedData;
            storage->entity = EntityType::Customer;
            go->AddComponent<CustomerBehavior>()->storage = storage;
            go->SetActive(true);
            carriers.push_back(storage);
            zoneOf.push_back(z);
        }
        for (int f = 0; f < 10; ++f) Engine::FrameLoop::Step(world, 1.0 / 60.0);  // every carrier is in its cadence
    }

    // Everything carried goes back to its pile.
    void Refill() {
        // Every item returns to the pile of its carrier's own zone, so no pile gets more than it
        // gave out.
        for (std::size_t i = 0; i < carriers.size(); ++i) {
            while (!carriers[i]->IsEmpty())
                piles[static_cast<std::size_t>(zoneOf[i])]->StoreInstant(carriers[i]->WithdrawFromTop());
        }
    }

    // Items held right now. As Refill empties the carriers, this is also the number taken since
    // the last refill.
    int Carried() const {
        int total = 0;
        for (const auto* c : carriers) total += c->Count();
        return total;
    }
};

// One frame with N carriers standing in 50 zones.
void BM_TransferZones(benchmark::State& state) {
    ZoneScene scene(static_cast<int>(state.range(0)));
    int frames = 0;
    long long moved = 0;
    for (auto _ : state) {
        Engine::FrameLoop::Step(scene.world, 1.0 / 60.0);
        // Counting has to come before Refill, which brings the carried total back to zero.
        if (++frames % kFramesPerRefill == 0) {
            state.PauseTiming();
            moved += scene.Carried();
            scene.Refill();
            state.ResumeTiming();
        }
    }
    // Adds the items taken since the last refill; a run shorter than 100 frames is counted here
    // alone.
    moved += scene.Carried();
    // A scene in which nothing was transferred reports an error instead of a meaningless time.
    if (moved == 0) state.SkipWithError("no item moved");
    state.counters["items/frame"] = static_cast<double>(moved) / static_cast<double>(frames);
}

BENCHMARK(BM_TransferZones)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
