#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "characters/workers/WorkerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Assets.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolSettings.h"
#include "framework/save/GlobalSave.h"
#include "framework/save/SaveController.h"
#include "port/level/LevelDatabase.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipBodyBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "port/upgrades/MultiChoiceUpgradeSavableObject.h"
#include "port/upgrades/ShipUpgrade.h"
#include "resources/items/ResourceData.h"
#include "resources/items/ResourceManager.h"
#include "resources/piles/ChaoticPileAbstract.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/port/level/LevelFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Level_1 loaded with a fresh save: the first dock is open with its ship.
class ShipCycleTest : public LevelTest {
protected:
    void SetUp() override {
        ShipBehavior::lastTreasureSpawnTime = std::numeric_limits<float>::lowest();
        LevelController* controller = MakeController(Engine::Assets::Load<LevelDatabase>("LevelDatabase"));
        ASSERT_TRUE(LoadLevel(controller));
        pier = LevelController::Seaport()->piers[0].get();
        ASSERT_TRUE(pier);
        ship = pier->Ship();
        ASSERT_TRUE(ship);
        ASSERT_TRUE(StepUntil([&] { return ship->IsAvailable() && Pile()->IsFull(); }, 5));
        // The bridge of the first docking is down.
        ASSERT_TRUE(StepUntil([&] { return BridgeIs("Bridge Down"); }, 3));
        StepSeconds(0.5);
    }

    bool BridgeIs(const char* state) const {
        return ship->ShipBody()->shipAnimator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    ChaoticPileAbstract* Pile() const { return ship->PileComplex()->Pile(); }
    void EmptyPile() {
        while (ResourceBehavior* item = Pile()->WithdrawFromTop()) item->gameObject().SetActive(false);
    }
    // A crew member with a body that the hull's trigger can see.
    Engine::GameObject* MakeWorker(const Engine::Vector3& position) {
        Engine::GameObject* worker = Create("Stevedore");
        worker->transform().SetPosition(position);
        worker->AddComponent<WorkerBehavior>();
        worker->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3{0.6f, 1.8f, 0.6f});
        return worker;
    }
    float Distance() const { return glm::distance(pier->ShipSpawnPosition(), pier->ShipDockPosition()); }

    PierBehavior* pier = nullptr;
    ShipBehavior* ship = nullptr;
};

TEST_F(ShipCycleTest, AnEmptiedShipLeavesWhenTheLastOneAboardGoesAndComesBackRefilled) {
    EXPECT_EQ(Pile()->Count(), 10);  // the first hull's cargo
    EXPECT_EQ(ship->transform().position(), pier->ShipDockPosition());
    EXPECT_TRUE(ship->PileComplex()->Extractor()->IsAvailable());
    int departed = 0, arrived = 0, emptied = 0;
    auto d = ship->OnDeparted.Connect([&] { ++departed; });
    auto a = ship->OnArrived.Connect([&] { ++arrived; });
    auto e = ship->OnEmptied.Connect([&] { ++emptied; });

    // Two crew members walk aboard; the cargo runs out while both are there.
    Engine::GameObject* first = MakeWorker(pier->ShipDockPosition() + Engine::Vector3{0, 1, 2});
    Engine::GameObject* second = MakeWorker(pier->ShipDockPosition() + Engine::Vector3{0, 1, -2});
    StepFrames(3);
    EXPECT_EQ(ship->ShipBody()->InsideList().size(), 2u);
    EmptyPile();
    EXPECT_EQ(emptied, 1);
    StepFrames(3);
    first->transform().SetPosition(pier->ShipDockPosition() + Engine::Vector3{-12, 1, 0});
    StepFrames(3);
    EXPECT_EQ(departed, 0) << "one is still aboard";
    EXPECT_TRUE(ship->IsAvailable());

    // The last one off sends it out at once: bridge up, deck gone from the mesh, zone closed.
    second->transform().SetPosition(pier->ShipDockPosition() + Engine::Vector3{-12, 1, 3});
    ASSERT_TRUE(StepUntil([&] { return departed == 1; }, 1));
    const float start = Engine::Time::time();
    EXPECT_FALSE(ship->IsAvailable());
    EXPECT_FALSE(ship->PileComplex()->Extractor()->IsAvailable());
    EXPECT_FALSE(ship->ShipBody()->navMeshColliders[0]->enabled());
    StepFrames(2);
    EXPECT_TRUE(BridgeIs("Raise Bridge"));

    // Out in distance/40 s, refilled there, and straight back in as long again.
    const float trip = Distance() / ShipBehavior::SAILING_SPEED;
    ASSERT_GT(trip, 1.0f);
    StepSeconds(trip * 0.9);
    EXPECT_GT(glm::distance(ship->transform().position(), pier->ShipDockPosition()), Distance() * 0.5f);
    EXPECT_EQ(Pile()->Count(), 0);
    ASSERT_TRUE(StepUntil([&] { return Pile()->IsFull(); }, trip));
    EXPECT_LT(Engine::Time::time() - start, trip + 0.2f);
    EXPECT_FALSE(ship->IsAvailable());
    ASSERT_TRUE(StepUntil([&] { return ship->transform().position() == pier->ShipDockPosition(); }, trip + 0.5));
    EXPECT_NEAR(Engine::Time::time() - start, 2 * trip, 0.1);
    EXPECT_TRUE(ship->ShipBody()->navMeshColliders[0]->enabled());
    EXPECT_FALSE(ship->IsAvailable()) << "available only once the bridge is down and the mesh rebuilt";

    // The bridge drops, the mesh is rebuilt with the deck, and the ship is ready again.
    ASSERT_TRUE(StepUntil([&] { return arrived >= 1; }, 3));
    EXPECT_GE(Engine::Time::time() - start, 2 * trip + 0.7f);  // the drop clip is 0.8 s
    EXPECT_TRUE(ship->IsAvailable());
    EXPECT_TRUE(ship->PileComplex()->Extractor()->IsAvailable());
    EXPECT_EQ(ship->GetNonEmptyPileComplex(), ship->PileComplex());
    EXPECT_EQ(departed, 1);
}

// The part choice drops the bridge of a ship that is still arriving a second time; that drop
// must not fire on the way out, or the next arrival finds the bridge down and never opens.
TEST_F(ShipCycleTest, ABridgeAskedToDropTwiceOnAnArrivalStillOpensTheNextArrival) {
    int departed = 0, arrived = 0;
    auto d = ship->OnDeparted.Connect([&] { ++departed; });
    auto a = ship->OnArrived.Connect([&] { ++arrived; });
    const float trip = Distance() / ShipBehavior::SAILING_SPEED;
    EmptyPile();
    ship->OnObjectLeft();
    ASSERT_EQ(departed, 1);
    ASSERT_TRUE(StepUntil([&] { return BridgeIs("Drop Bridge"); }, 2 * trip + 1));
    ship->ShipBody()->DropBridge();
    ASSERT_TRUE(StepUntil([&] { return arrived == 1; }, 3));

    EmptyPile();
    ship->OnObjectLeft();
    ASSERT_EQ(departed, 2);
    ASSERT_TRUE(StepUntil([&] { return arrived == 2; }, 2 * trip + 3)) << "the second arrival opens its cargo";
    EXPECT_TRUE(ship->IsAvailable());
    EXPECT_TRUE(ship->PileComplex()->Extractor()->IsAvailable());
    EXPECT_TRUE(BridgeIs("Bridge Down"));
}

TEST_F(ShipCycleTest, AShipWithSomeoneStuckAboardLeavesOnTheEmergencyCheck) {
    // Deactivation fires no exit: the object stays listed aboard.
    Engine::GameObject* stuck = MakeWorker(pier->ShipDockPosition() + Engine::Vector3{0, 1, 0});
    StepFrames(3);
    ASSERT_EQ(ship->ShipBody()->InsideList().size(), 1u);
    stuck->SetActive(false);
    int departed = 0;
    auto d = ship->OnDeparted.Connect([&] { ++departed; });
    EmptyPile();
    const float emptiedAt = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return departed == 1; }, 45));
    const float waited = Engine::Time::time() - emptiedAt;
    EXPECT_GE(waited, ShipBehavior::EMERGENCY_CONFIRM_DELAY);
    EXPECT_LE(waited, ShipBehavior::EMERGENCY_CHECK_DELAY + ShipBehavior::EMERGENCY_CONFIRM_DELAY + 0.1f);
    EXPECT_EQ(log.Count("Emergency ship departure triggered"), 1);
}

TEST_F(ShipCycleTest, TheEmergencyCheckLeavesARefilledShipAlone) {
    Engine::GameObject* stuck = MakeWorker(pier->ShipDockPosition() + Engine::Vector3{0, 1, 0});
    StepFrames(3);
    stuck->SetActive(false);
    int departed = 0;
    auto d = ship->OnDeparted.Connect([&] { ++departed; });
    StepSeconds(45);  // two checks find the cargo full
    EXPECT_EQ(departed, 0);
    EXPECT_EQ(log.Count("Emergency ship departure triggered"), 0);
}

TEST_F(ShipCycleTest, AtMostOneChestInSixtySecondsAcrossArrivals) {
    // Offers are allowed, every arrival may bring a chest.
    SaveController::globalSave()->gameTime = LevelController::RV_GAME_TIME + 1;
    Engine::GameObject* chestTemplate = Create("Chest");
    chestTemplate->SetActive(false);
    PoolManager::AddPool(PoolSettings("Treasure Chest", ObjectTemplate(chestTemplate), 1, true));
    TreasureSettings always;
    always.treasureSpawnChance = 1.0f;
    ship->Initialize(pier, ResourceType::Fish_1, always);
    Engine::GameObject* chest = ship->Treasure();
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->activeSelf());
    EXPECT_TRUE(chest->transform().IsChildOf(&ship->ShipBody()->transform()));

    StepSeconds(30);
    ship->ReturnToPier();  // the next arrival removes the old chest and, in the cooldown, brings none
    EXPECT_FALSE(ship->Treasure());
    EXPECT_FALSE(chest->activeSelf());
    StepSeconds(31);
    ship->ReturnToPier();
    EXPECT_TRUE(ship->Treasure()) << "60 s after the last chest another may come";
}

TEST_F(ShipCycleTest, AChestOnAReplacedHullGoesBackToItsPool) {
    SaveController::globalSave()->gameTime = LevelController::RV_GAME_TIME + 1;
    Engine::GameObject* chestTemplate = Create("Chest");
    chestTemplate->SetActive(false);
    PoolManager::AddPool(PoolSettings("Treasure Chest", ObjectTemplate(chestTemplate), 1, true));
    TreasureSettings always;
    always.treasureSpawnChance = 1.0f;
    ship->Initialize(pier, ResourceType::Fish_1, always);
    Engine::Handle<Engine::GameObject> chest(ship->Treasure());
    ASSERT_TRUE(chest);
    ShipPartData hull;
    hull.isShip = true;
    hull.fishesCount = 12;
    hull.prefub = Engine::TemplateRef("ShipBody_1");
    ship->InstallShipPart(hull);
    StepFrames(2);
    ASSERT_TRUE(chest) << "the chest was destroyed with the old hull";
    EXPECT_FALSE(chest->activeSelf());
    EXPECT_FALSE(chest->transform().IsChildOf(&ship->transform()));
    EXPECT_EQ(ship->PileComplex()->Pile()->MaxSize(), 12);
}

// A boat upgrade whose saved choices reach two hulls: only the second hull and the parts after it remain.
TEST_F(ShipCycleTest, AShipIsRebuiltFromTwoSavedHullsWithTheLaterParts) {
    ShipUpgrade upgrade;
    upgrade.upgradeType = UpgradeType::Boat_L1_D1_N1;
    auto option = [](bool isShip, int fishes, const char* model) {
        ShipPartData data;
        data.isShip = isShip;
        data.fishesCount = fishes;
        data.fishingTime = isShip ? 6.0f : 1.0f;
        data.prefub = Engine::TemplateRef(model);
        return data;
    };
    upgrade.upgrades.resize(5);
    upgrade.upgrades[0].choiceData = {option(true, 10, "ShipBody_1")};
    upgrade.upgrades[1].choiceData = {option(false, 6, "ShipPart_1"), option(false, 7, "ShipPart_1")};
    upgrade.upgrades[2].choiceData = {option(true, 20, "ShipBody_1")};
    upgrade.upgrades[3].choiceData = {option(false, 4, "ShipPart_1"), option(false, 5, "ShipPart_1")};
    upgrade.upgrades[4].choiceData = {option(false, 8, "ShipPart_1")};
    auto record = std::make_shared<MultiChoiceUpgradeSavableObject>();
    record->upgradeLevel = 4;
    record->choices = {0, 1, 0, 1};
    upgrade.SetSave(record);

    Engine::GameObject* object = Create("Rebuilt Ship");
    auto* rebuilt = object->AddComponent<ShipBehavior>();
    rebuilt->SetUpgrade(&upgrade);
    StepFrames(1);
    ASSERT_TRUE(rebuilt->ShipBody());
    std::vector<ShipBodyBehavior*> hulls;
    object->GetComponentsInChildren<ShipBodyBehavior>(hulls, true);
    EXPECT_EQ(hulls.size(), 1u);
    EXPECT_EQ(rebuilt->ShipBody()->FishCount(), 20);
    ASSERT_EQ(rebuilt->ShipBody()->Parts().size(), 1u);
    EXPECT_EQ(rebuilt->ShipBody()->Parts()[0]->FishCount(), 5);
    EXPECT_EQ(rebuilt->ShipBody()->GetFishCount(), 25);
    EXPECT_EQ(ShipUpgradeManager::GetShip(UpgradeType::Boat_L1_D1_N1), rebuilt) << "a build registers the ship";

    rebuilt->Initialize(pier, ResourceType::Fish_1, TreasureSettings{});
    EXPECT_FLOAT_EQ(rebuilt->FishingTime(), 5.0f);
    ASSERT_TRUE(StepUntil([&] { return rebuilt->PileComplex()->Pile()->IsFull(); }, 2));
    EXPECT_EQ(rebuilt->PileComplex()->Pile()->Count(), 25);
    EXPECT_EQ(rebuilt->PileComplex()->Storage()->CountType(ResourceType::Fish_1), 25);
}

TEST_F(ShipCycleTest, PartsWithoutAHullAndMissingChoicesAreLeftOut) {
    ShipUpgrade upgrade;
    upgrade.upgradeType = UpgradeType::Boat_L1_D2_N1;
    ShipPartData part;
    part.fishesCount = 3;
    part.prefub = Engine::TemplateRef("ShipPart_1");
    upgrade.upgrades.resize(2);
    upgrade.upgrades[0].choiceData = {part};
    upgrade.upgrades[1].choiceData = {part};
    auto record = std::make_shared<MultiChoiceUpgradeSavableObject>();
    record->upgradeLevel = 2;
    record->choices = {0, 5};  // the second choice names no option
    upgrade.SetSave(record);
    Engine::GameObject* object = Create("Hull-less Ship");
    auto* built = object->AddComponent<ShipBehavior>();
    built->SetUpgrade(&upgrade);
    StepFrames(1);
    EXPECT_FALSE(built->ShipBody());
    std::vector<ShipPartBehavior*> parts;
    object->GetComponentsInChildren<ShipPartBehavior>(parts, true);
    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(built->IsEmpty());
    EXPECT_FALSE(built->GetNonEmptyPileComplex());
}

// Ten minutes of the first dock with its cargo taken off whenever the ship is ready and nobody
// aboard: the emergency check sends it out each time, and every trip brings it back full.
TEST_F(ShipCycleTest, TheShipKeepsCyclingForTenMinutesWithoutAnError) {
    int departures = 0, arrivals = 0;
    auto d = ship->OnDeparted.Connect([&] { ++departures; });
    auto a = ship->OnArrived.Connect([&] { ++arrivals; });
    constexpr double dt = 0.02;
    for (double t = 0; t < 600; t += dt) {
        if (ship->IsAvailable() && Pile()->IsFull()) EmptyPile();
        Step(dt);
    }
    // Each round: up to 30 s to the emergency departure, then two trips and the bridge.
    EXPECT_GE(departures, 12);
    EXPECT_GE(arrivals, departures - 1);
    EXPECT_EQ(log.Count("Emergency ship departure triggered"), departures);
    for (const Engine::LogEntry& entry : log.entries())
        if (entry.level == Engine::LogLevel::Error && entry.message.find("[Tutorial]: Tutorial with type") != 0)
            ADD_FAILURE() << entry.message;
}

// The dropped bridge's plank spans the metre of water between the jetty's edge and the deck: a
// crew member on the jetty walks aboard, and to the far half of the pick-up zone, which lies
// over that water.
TEST_F(ShipCycleTest, ACrewMemberOnTheJettyWalksAboardTheDockedShip) {
    Engine::GameObject* walker = Create("Stevedore");
    walker->SetActive(false);
    walker->transform().SetPosition(pier->ShipDockPosition() + Engine::Vector3{-5, 0, -4});  // on the jetty
    auto* agent = walker->AddComponent<Engine::NavMeshAgent>();
    agent->SetSpeed(3.5f);
    agent->SetRadius(0.4f);
    agent->stoppingDistance = 0.05f;
    walker->SetActive(true);
    StepFrames(2);
    ASSERT_TRUE(agent->isOnNavMesh());
    const Engine::Vector3 deck = pier->ShipDockPosition() + Engine::Vector3{1, 0.4f, 3};
    ASSERT_TRUE(agent->SetDestination(deck));
    ASSERT_TRUE(StepUntil([&] { return agent->remainingDistance() < 0.1f; }, 10)) << "stands at x " << walker->transform().position().x;
    EXPECT_LT(glm::distance(Engine::Vector2(walker->transform().position().x, walker->transform().position().z),
                            Engine::Vector2(deck.x, deck.z)),
              0.2f);
    EXPECT_EQ(ship->ShipBody()->navMeshColliders.size(), 2u) << "the deck and the bridge's plank";
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
