/*
 * Checks the balance simulator, which plays the economy of a level minute by minute: the bought
 * piers earn, the money is spent on upgrades and the next pier, and the run ends at the fifth
 * pier. Most tests use a small registry built in memory, with prices chosen so that every result
 * can be worked out by hand. The first Step starts the simulator and fills its piers, so settings
 * that its start must see are changed before it, and levels and money after it. Results are read
 * from the simulator's fields and from the log. The last test runs the shipped scene instead.
 */
#include <gtest/gtest.h>

#include <climits>

#include "apps/kelporia/GameModules.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/SaveController.h"
#include "port/simulator/GameSimulator.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/SimpleUpgrade.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia {
namespace {

// Builds a crew upgrade whose stages are indexed by level: stage 0 is the crew a pier starts with,
// and the price of stage n is what going from level n-1 to n costs.
std::shared_ptr<PierWorkersUpdate> Crew(UpgradeType type, std::vector<std::pair<int, std::vector<WorkerType>>> stages) {
    auto crew = std::make_shared<PierWorkersUpdate>();
    crew->upgradeType = type;
    for (auto& [price, workers] : stages) {
        PierWorkersCase stage;
        stage.price = price;
        stage.workers = std::move(workers);
        crew->upgrades.push_back(std::move(stage));
    }
    return crew;
}

// The same layout of prices by level, for boats and containers, whose stages carry no workers.
std::shared_ptr<SimpleUpgrade> Plain(UpgradeType type, std::vector<int> prices) {
    auto upgrade = std::make_shared<SimpleUpgrade>();
    upgrade->upgradeType = type;
    for (int price : prices) {
        auto& stage = upgrade->upgrades.emplace_back();
        stage.price = price;
    }
    return upgrade;
}

// A registry with the first two docks' crews and boats and the first dock's container standing
// in for its car, and a level of five piers whose goods are worth 1, 2, 3, 4 and 5.
class GameSimulatorTest : public Engine::Testing::WorldTest {
protected:
    // The controllers keep static state, so it is cleared both here and in the destructor;
    // otherwise levels or saves from one test would leak into the next.
    GameSimulatorTest() {
        SaveController::Reset();
        UpgradesController::Reset();
        auto database = std::make_shared<UpgradesDatabase>();
        database->upgrades = {
            Crew(UpgradeType::PierWorkers_L1_D1_N1, {{0, {WorkerType::Simple}}, {100, {WorkerType::Simple, WorkerType::Simple}},
                                                      {400, {WorkerType::Trolley, WorkerType::Simple}}}),
            Crew(UpgradeType::PierWorkers_L1_D2_N1, {{0, {WorkerType::Idle}}, {300, {WorkerType::Drone}}}),
            Plain(UpgradeType::Boat_L1_D1_N1, {0, 50, 500}),
            Plain(UpgradeType::Boat_L1_D2_N1, {0, 80}),
            Plain(UpgradeType::PierContainer_L1_D1_N1, {0, 20, 40}),
        };
        level = std::make_shared<LevelProgressUpgrade>();
        // The price at index i+1 is paid to move on from levelId i, so the second pier costs 1000
        // and the fifth 10000.
        const int prices[] = {0, 1000, 3000, 6000, 10000};
        for (int i = 0; i < 5; ++i) {
            auto& stage = level->upgrades.emplace_back();
            stage.price = prices[i];
            stage.pierResData.cost = i + 1;
        }
        Engine::GameObject* go = Create("Simulator");
        registry = go->AddComponent<UpgradesController>();
        registry->upgradesDatabase = database;
        simulator = go->AddComponent<GameSimulator>();
        simulator->upgradesController = registry;
        simulator->levelUpgrade = level;
        // {0} takes the level number and {1} the pier's index, both counted from 1: the second
        // pier asks for "PierWorkers_L1_D2_N1".
        simulator->workersUpgradeName = "PierWorkers_L{0}_D{1}_N1";
        simulator->carUpgradeName = "PierContainer_L{0}_D{1}_N1";
        simulator->shipUpgradeName = "Boat_L{0}_D{1}_N1";
    }
    ~GameSimulatorTest() override {
        UpgradesController::Reset();
        SaveController::Reset();
    }
    // Counts from 0, while the pier's own index counts from 1. The list is filled by the first
    // Step, so this must not be called earlier, and a reference should not be kept across Init.
    GameSimulator::SimulatedPier& Pier(int i) { return simulator->piers[static_cast<std::size_t>(i)]; }
    // The purchase lines of the log, in order.
    std::vector<std::string> Purchases() const {
        std::vector<std::string> out;
        // The match is anchored at the start of the message, so a line such as "There is no such
        // Upgrade 'PierCar...'" is not taken for a purchase.
        for (const auto& e : log.entries())
            if (e.message.rfind("Pier ", 0) == 0) out.push_back(e.message);
        return out;
    }

    // Members are destroyed after the destructor's body, so the folder still exists while the
    // controllers are being reset.
    Engine::Testing::TempFolder data;
    std::shared_ptr<LevelProgressUpgrade> level;
    UpgradesController* registry = nullptr;
    GameSimulator* simulator = nullptr;
};

TEST_F(GameSimulatorTest, StartingUpBindsTheRegistryAndFindsEachPiersUpgrades) {
    Step();
    ASSERT_TRUE(SaveController::isSaveLoaded());
    ASSERT_EQ(simulator->piers.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Pier(i).index, i + 1);
    EXPECT_TRUE(Pier(0).workersUpgrade && Pier(0).carUpgrade && Pier(0).shipUpgrade);
    // The second dock has no container: its car name is not an upgrade, so it keeps none at all.
    EXPECT_TRUE(log.Contains("There is no such Upgrade 'PierContainer_L1_D2_N1'"));
    EXPECT_FALSE(Pier(1).workersUpgrade || Pier(1).carUpgrade || Pier(1).shipUpgrade);
    // INT_MAX is the cost of something that cannot be bought, here because the pier has no crew
    // upgrade at all.
    EXPECT_EQ(Pier(1).WorkersCost(), INT_MAX);
    EXPECT_EQ(Pier(1).WorkersPerformance(), 0.0f);

    // Without a car format the second dock keeps its crew and boat.
    simulator->carUpgradeName = "";
    simulator->Init();
    EXPECT_TRUE(Pier(1).workersUpgrade && Pier(1).shipUpgrade);
    EXPECT_FALSE(Pier(1).carUpgrade);
    // The pier is at level 0, so the cost is the price of stage 1.
    EXPECT_EQ(Pier(1).WorkersCost(), 300);
    EXPECT_EQ(Pier(1).CarCost(), INT_MAX);
}

TEST_F(GameSimulatorTest, TheToolsOwnNamesAreNoUpgradesAndLeaveThePiersWithout) {
    simulator->workersUpgradeName = "PierWorkers{0}_{1}";
    simulator->carUpgradeName = "PierCar{0}_{1}";
    simulator->shipUpgradeName = "PierBoat{0}_{1}";
    Step();
    EXPECT_TRUE(log.Contains("There is no such Upgrade 'PierWorkers1_3'"));
    EXPECT_FALSE(log.Contains("There is no such Upgrade 'PierCar1_3'"));  // only the first name is reported
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Pier(i).workersUpgrade || Pier(i).carUpgrade || Pier(i).shipUpgrade);
    // Only the newest pier's own goods earn.
    EXPECT_FLOAT_EQ(simulator->SpendMinute(), 70.0f);
}

TEST_F(GameSimulatorTest, TheCrewsOutputIsScaledByTheCarAndTheBoat) {
    Step();
    GameSimulator::SimulatedPier& pier = Pier(0);
    // One Simple worker moves 24, and at level 0 neither car nor boat adds anything.
    EXPECT_FLOAT_EQ(pier.WorkersPerformance(), 24.0f);
    pier.workersLevel = 2;
    pier.carLevel = 1;
    pier.shipLevel = 2;
    // Crew stage 2 is a Trolley (60) and a Simple (24). Car and boat multiply each other, giving
    // 1.44 × 84 = 120.96.
    EXPECT_FLOAT_EQ(pier.WorkersPerformance(), 1.2f * 1.2f * (60 + 24));
    // Every crew kind: traders and waiters move nothing here.
    auto crew = Crew(UpgradeType::PierWorkers_L1_D3_N1,
                     {{0, {WorkerType::Simple, WorkerType::Trolley, WorkerType::Forklift, WorkerType::Drone,
                           WorkerType::Idle, static_cast<WorkerType>(6)}}});
    pier.workersUpgrade = crew.get();
    pier.workersLevel = 0;
    pier.carLevel = 0;
    pier.shipLevel = 0;
    // One worker of each kind adds up to 284; Idle and the kind with value 6 contribute 0.
    EXPECT_FLOAT_EQ(pier.WorkersPerformance(), 24 + 60 + 90 + 110);
}

TEST_F(GameSimulatorTest, TheLevelEarnsFromEveryBoughtPierAndTheNewestEarnsMore) {
    Step();
    simulator->levelId = -1;
    // At -1 no pier is bought yet, so there is nothing to earn from.
    EXPECT_FLOAT_EQ(simulator->SpendMinute(), 0.0f);
    simulator->levelId = 0;
    EXPECT_FLOAT_EQ(simulator->SpendMinute(), (24 + 70) * 1.0f);
    simulator->carUpgradeName = "";
    simulator->Init();
    Pier(1).workersLevel = 1;
    simulator->levelId = 1;
    // The extra 70 goes only to the newest pier and is multiplied by its goods' worth: 24 × 1 for
    // the first pier plus 180 × 2 for the second makes 384.
    EXPECT_FLOAT_EQ(simulator->SpendMinute(), 24 * 1.0f + (110 + 70) * 2.0f);
}

TEST_F(GameSimulatorTest, ASpendingPassBuysCrewThenBoatThenCarThenThePier) {
    Step();
    // After the crew's 100 there are still 1077 left, enough for its next stage at 400, yet the
    // list below holds only one stage of each kind: a pass raises each upgrade by at most one
    // level. The second pier has no upgrades under the default names, so it adds no lines.
    simulator->money = 100 + 50 + 20 + 1000 + 7;
    EXPECT_TRUE(simulator->Spend());
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"Pier 1 Workers Upgrade = 1", "Pier 1 Ship Upgrade = 1",
                                                     "Pier 1 Car Upgrade = 1", "Pier Bought 2 Time: 0"}));
    EXPECT_FLOAT_EQ(simulator->money, 7.0f);
    EXPECT_EQ(simulator->levelId, 1);
    // Each test uses what the earlier purchases left: 450 buys the crew (400), not the boat (500).
    log.Clear();
    simulator->money = 450;
    EXPECT_TRUE(simulator->Spend());
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"Pier 1 Workers Upgrade = 2", "Pier 1 Car Upgrade = 2"}));
    // 450 - 400 leaves 50, which is short of the boat's 500 but covers the car's 40.
    EXPECT_FLOAT_EQ(simulator->money, 10.0f);
    // With 10 left nothing is affordable, and a pass without a purchase returns false.
    EXPECT_FALSE(simulator->Spend());
}

TEST_F(GameSimulatorTest, ACrewAtItsLastStageIsNeverBoughtAgain) {
    Step();
    Pier(0).workersLevel = 2;
    EXPECT_EQ(Pier(0).WorkersCost(), INT_MAX);
    simulator->levelId = 4;
    EXPECT_EQ(simulator->LevelCost(), INT_MAX);
    // More than any price in the registry, yet below INT_MAX (2147483647), the cost reported for a
    // finished crew.
    simulator->money = 2.0e9f;
    simulator->Spend();
    EXPECT_EQ(Pier(0).workersLevel, 2);
    EXPECT_FALSE(log.Contains("Workers Upgrade = 3"));
}

TEST_F(GameSimulatorTest, StartingAtTheLastPierEndsAtOnce) {
    // Set before the first Step, so the simulator already starts at the last of its five piers.
    simulator->levelId = 4;
    Step();
    simulator->CalculateProgress();
    EXPECT_TRUE(simulator->IsDone());
    EXPECT_TRUE(log.Contains("OVERALL TIME = 0"));
    EXPECT_FALSE(log.Contains("Tick"));
}

TEST_F(GameSimulatorTest, TheRoutinePlaysAMinuteAFrameUntilTheFifthPier) {
    Step();
    simulator->CalculateProgress();
    // The first minute is played within the call itself; each later one needs a frame.
    EXPECT_TRUE(log.Contains("Tick 1"));
    EXPECT_TRUE(log.Contains("Money 94"));  // (24 + 70) × 1
    EXPECT_FALSE(log.Contains("Tick 2"));
    Step();
    EXPECT_TRUE(log.Contains("Tick 2"));
    ASSERT_TRUE(StepUntil([&] { return simulator->IsDone(); }, 60));
    EXPECT_EQ(simulator->levelId, 4);
    EXPECT_TRUE(log.Contains("Pier Bought 5 Time: " + std::to_string(simulator->time)));
    EXPECT_TRUE(log.Contains("OVERALL TIME = " + std::to_string(simulator->time)));
    EXPECT_GT(simulator->time, 10);
}

// The shipped scene on the game's upgrade data.
class BalanceSceneTest : public Engine::Testing::SceneTest {
protected:
    // Registration comes first, so that the game's components are known by the time a test loads
    // the scene.
    BalanceSceneTest() {
        RegisterGameModules(Engine::ComponentRegistry::Instance());
        SaveController::Reset();
        UpgradesController::Reset();
    }
    ~BalanceSceneTest() override {
        UpgradesController::Reset();
        SaveController::Reset();
    }
    Engine::Testing::TempFolder data;
};

TEST_F(BalanceSceneTest, TheFirstLevelReachesItsFifthPier) {
    ASSERT_TRUE(Load(KELP_ASSETS_DIR "/scenes/Balance.json"));
    auto* simulator = Find("Game Simulator")->GetComponent<GameSimulator>();
    ASSERT_TRUE(simulator);
    // Nothing here calls CalculateProgress: stepping the loaded scene has to be enough to start
    // the run and finish it.
    ASSERT_TRUE(StepUntil([&] { return simulator->IsDone(); }, 600));
    EXPECT_TRUE(log.Contains("Pier 1 Workers Upgrade = 1"));
    EXPECT_TRUE(log.Contains("Pier 2 Ship Upgrade = 1"));
    EXPECT_TRUE(log.Contains("Pier Bought 5 Time: "));
    EXPECT_TRUE(log.Contains("OVERALL TIME = " + std::to_string(simulator->time)));
    // The level has three docks: the fourth and fifth piers have no upgrades of their own.
    EXPECT_TRUE(log.Contains("There is no such Upgrade 'PierWorkers_L1_D4_N1'"));
    EXPECT_TRUE(simulator->piers[2].workersUpgrade && simulator->piers[2].shipUpgrade);
}

}  // namespace
}  // namespace Orvane::Kelporia
