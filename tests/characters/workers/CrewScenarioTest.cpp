// Ten minutes of a dock's crew as the first pier runs it: a ship's pile that sails out when it
// is emptied and comes back refilled, a target that a machine drains, and the crew upgrade of
// the first pier bought stage by stage while the crew works.
#include <map>

#include "engine/scene/Assets.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/UpgradesController.h"
#include "port/upgrades/UpgradesDatabase.h"
#include "tests/characters/workers/WorkersFixture.h"

namespace Orvane::Kelporia::Testing {

using Engine::Vector3;

namespace {

// The ship: when its pile is empty it is away for `trip` seconds, then back full.
struct ShipCycle : Engine::Behaviour {
    ResourcePileChaoticBehavior* pile = nullptr;
    ResourcePileExtractorBehavior* zone = nullptr;
    std::function<std::vector<ResourceBehavior*>(int)> cargo;
    int capacity = 12;
    float trip = 8.0f;   // seconds out and back
    float awayUntil = -1.0f;
    int trips = 0;
    void Update() override {
        const float now = Engine::Time::time();
        if (awayUntil < 0 && pile->IsEmpty()) {
            zone->SetIsAvailable(false);
            awayUntil = now + trip;
            ++trips;
        } else if (awayUntil >= 0 && now >= awayUntil) {
            pile->StoreInstant(cargo(capacity));
            zone->SetIsAvailable(true);
            awayUntil = -1.0f;
        }
    }
};

// The machine at the target: takes one item every `gap` seconds.
struct Drain : Engine::Behaviour {
    ResourcePileChaoticBehavior* pile = nullptr;
    float gap = 1.0f;
    float next = 0.0f;
    int taken = 0;
    void Update() override {
        if (Engine::Time::time() < next) return;
        next = Engine::Time::time() + gap;
        if (ResourceBehavior* item = pile->WithdrawFromTop()) {
            item->gameObject().SetActive(false);
            ++taken;
        }
    }
};

}  // namespace

class CrewScenarioTest : public WorkersTest {};

TEST_F(CrewScenarioTest, TenMinutesOfTheFirstPiersCrewUnloadShipsAndDeliverWithoutLeaksOrStalls) {
    auto database = std::make_shared<UpgradesDatabase>();
    database->upgrades.push_back(Engine::Assets::Load<BaseUpgrade>("Upgrade_PierWorkers_L1_D1_N1"));
    auto* controller = Create("Upgrades")->AddComponent<UpgradesController>();
    controller->upgradesDatabase = database;
    controller->Initialise();
    PierWorkersUpdate* upgrade = CrewUpgrade();
    ASSERT_TRUE(upgrade);

    MakeSource(12, {-10, 0, -6});
    MakeTarget(12, {10, 0, 6});
    for (int i = 0; i < 3; ++i) AddWaitingPoint({-4.0f + 4.0f * static_cast<float>(i), 0, 14});
    auto* ship = Create("Ship")->AddComponent<ShipCycle>();
    ship->pile = sourcePile;
    ship->zone = layer->source.get();
    ship->cargo = [this](int n) { return Items(ResourceType::Fish_1, n); };
    auto* machine = Create("Machine")->AddComponent<Drain>();
    machine->pile = targetPile;
    int delivered = 0;
    layer->target->OnResourceExtracted.Add([&](ResourceBehavior*) { ++delivered; });

    WorkersManager* manager = MakeManager(3, 3);
    manager->UpdateResource(ResourceType::Fish_1);
    manager->Init(layer);

    // Per worker, the last time its stack changed.
    std::map<const WorkerBehavior*, std::pair<int, float>> progress;
    float worstStall = 0.0f;
    const float buyEvery = 90.0f;  // seconds between crew purchases
    float nextPurchase = buyEvery;
    const double dt = 0.02;
    for (double t = 0; t < 600.0; t += dt) {
        Step(dt);
        const float now = Engine::Time::time();
        if (now >= nextPurchase && upgrade->NextStage()) {
            upgrade->UpgradeStage();
            nextPurchase = now + buyEvery;
        }
        for (const auto& handle : manager->Workers()) {
            const WorkerBehavior* w = handle.get();
            if (!w || w->State() != WorkerState::Working || !w->gameObject().activeSelf()) continue;
            auto [it, fresh] = progress.try_emplace(w, w->PileCount(), now);
            if (!fresh && it->second.first != w->PileCount()) it->second = {w->PileCount(), now};
            worstStall = std::max(worstStall, now - it->second.second);
        }
    }

    // Every stage was bought: two on foot and a trolley at work.
    EXPECT_FALSE(upgrade->NextStage());
    ASSERT_EQ(manager->Workers().size(), 3u);
    EXPECT_EQ(manager->GetWorkersAmount(), 3);
    EXPECT_GE(ship->trips, 20);
    EXPECT_GE(delivered, 300);
    EXPECT_GE(machine->taken, 300);
    // Nobody stood for a minute with a stack that never changed.
    EXPECT_LT(worstStall, 60.0f);
    // Every item out of its pool lies in a pile or a stack; every worker out of its pool is crew.
    int carried = 0;
    for (const auto& w : manager->Workers()) carried += w->PileCount();
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), sourcePile->Count() + targetPile->Count() + carried);
    EXPECT_EQ(ActiveWorkers(), 2);
    int trolleys = 0;
    for (const auto& copy : PoolManager::GetPoolByName("Trolley")->PooledObjects())
        if (copy && copy->activeSelf()) ++trolleys;
    EXPECT_EQ(trolleys, 1);
    for (const auto& p : layer->workersWaitingPoints) {
        if (p.IsOccupied) {
            EXPECT_TRUE(p.Worker.get() && p.Worker->gameObject().activeSelf());
        }
    }
    EXPECT_FALSE(log.Contains("exception"));
}

}  // namespace Orvane::Kelporia::Testing
