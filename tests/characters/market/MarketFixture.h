#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/market/CounterPackerBehavior.h"
#include "characters/market/MarketCounterBehavior.h"
#include "characters/market/MarketCustomerBehavior.h"
#include "characters/market/MarketCustomersSpawner.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/StallBehavior.h"
#include "engine/navigation/NavMeshSurface.h"
#include "port/level/PierBehavior.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/PrefabUpgrade.h"
#include "port/upgrades/StallUpgrade.h"
#include "progression/experience/ExperienceController.h"
#include "resources/items/ResourceManager.h"
#include "tests/resources/money/MoneyFixture.h"

namespace Orvane::Kelporia::Testing {

// A market place on open ground, on top of the money fixture: item pools of live and converted
// blue fish and boxes, stall templates of ten and of five goods (the raw-fish stall's stages are
// ten, ten, five), a pool of market customers, the upgrades of dock 2, an experience table
// (level 3 opens the converter part, level 5 the second fish-can stall), and the navigation mesh.
//
// Layout (metres): stalls at x = -6, 0, 6 on z = 0, their customer places 2 in front (z = -2);
// the counter point at (0, 0, -8); the spawn zone around (0, 0, -16).
class MarketTest : public MoneyTest {
protected:
    static constexpr int kStallPlaces = 10;
    static constexpr int kSmallStallPlaces = 5;
    static constexpr int kFishPrice = 4;

    MarketTest();
    ~MarketTest() override;

    // Builds the market place (dock 2) with the converter part locked or not; Init as the
    // market pier does, the dock open or closed.
    MarketPlaceBehavior& MakeMarket(bool dockOpened = true, int maxCustomers = 0);
    // Experience level, as if reached (without the level-up sequence).
    void SetLevel(int level);
    // Wakes the agents as the level does once its mesh is built.
    void BuildNavMesh();

    StallBehavior* StallOf(int slot) const { return market->stalls[static_cast<std::size_t>(slot)].Stall.get(); }
    EntityStorageExtractorBehavior* DropZone(int slot) const {
        return market->stalls[static_cast<std::size_t>(slot)].productIntoStallExtractor.get();
    }
    void FillStall(int slot, int count);

    // A market customer from the pool, spawned at `at` and sent off.
    MarketCustomerBehavior* SpawnCustomer(const Engine::Vector3& at = {0, 0, -14});
    // Customers out of the pool (active).
    int ActiveCustomers() const;
    int ActiveItems(ResourceType type) const;
    int OccupiedPlaces(int slot) const { return StallOf(slot) ? StallOf(slot)->GetAmountOfOcupiedPositions() : -1; }
    // The player's carried stack with `count` items of the kind, standing at `at`.
    SimpleEntityStorageBehavior* MakeCarrier(const Engine::Vector3& at, ResourceType type, int count);

    void BuyStallUpgrade(int slot);
    // One frame long enough for a fixed step, so trigger contacts are found.
    void StepContacts() { Step(0.02); }
    // Every captured line, for failure messages.
    std::string LogText() const;

    std::shared_ptr<StallUpgrade> rawStall, canStall1, canStall2;
    std::shared_ptr<PrefabUpgrade> converterUpgrade;
    std::shared_ptr<PierWorkersUpdate> workersUpgrade;
    ExperienceController* experience = nullptr;
    Engine::NavMeshSurface* surface = nullptr;
    PierBehavior* pier = nullptr;
    MarketPlaceBehavior* market = nullptr;
    MoneyStackBehaviour* stack = nullptr;
    MarketCounterBehavior* counter = nullptr;
    CounterPackerBehavior* packer = nullptr;
    MarketCustomersSpawner* spawner = nullptr;
    std::shared_ptr<Pool> customerPool;
};

}  // namespace Orvane::Kelporia::Testing
