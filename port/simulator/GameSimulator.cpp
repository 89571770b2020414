/*
 * Plays the port's economy as a loop of minutes: each one adds the income of the open piers to the
 * balance, then makes one spending pass over their upgrades and the next pier. Start prepares the
 * save data and the upgrade registry, then Init builds the piers, which look up their upgrades by
 * formatted names. MinuteRoutine drives SpendMinute and Spend, which share money, levelId and the
 * piers' stage counters. The upgrades themselves are only read for prices and stages; what is
 * bought is counted in the simulator alone.
 */
#include "port/simulator/GameSimulator.h"

#include <fmt/format.h>

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/save/SaveController.h"

namespace Orvane::Kelporia {
namespace {

// INT_MAX stands for "cannot be bought", so the callers need only compare prices with the balance.
// With 4 stages, level 2 gives the price of stage 3 and level 3 gives INT_MAX; a negative price is
// treated the same way.
int NextStageCost(const BaseUpgrade* upgrade, int level) {
    if (!upgrade || level + 1 >= upgrade->UpgradesCount()) return INT_MAX;
    const int cost = upgrade->GetUpgradeCost(level + 1);
    return cost < 0 ? INT_MAX : cost;
}

// Goods a minute one crew member moves.
float WorkerOutput(WorkerType type) {
    switch (type) {
        case WorkerType::Simple: return 24;
        case WorkerType::Trolley: return 60;
        case WorkerType::Forklift: return 90;
        case WorkerType::Drone: return 110;
        default: return 0;
    }
}

// The upgrade name for pier `number`, or none (logged) when the format is broken.
std::optional<std::string> FormatName(const std::string& format, int number) {
    try {
        // fmt::runtime moves the format check to run time, so a broken format throws here instead
        // of failing the build. "PierCar{0}_{1}" for pier 3 gives "PierCar1_3".
        return fmt::format(fmt::runtime(format), 1, number);
    } catch (const fmt::format_error& e) {
        Engine::Debug::LogError("[Simulator]: The upgrade name format '{}' is broken: {}", format, e.what());
        return std::nullopt;
    }
}

}  // namespace

GameSimulator::SimulatedPier::SimulatedPier(int index_, const GameSimulator& simulator) : index(index_) {
    const std::string* formats[] = {&simulator.workersUpgradeName, &simulator.carUpgradeName,
                                    &simulator.shipUpgradeName};
    // Indices follow the order of formats: 0 crew, 1 car, 2 boat. An entry left empty means that
    // upgrade is skipped below.
    std::optional<UpgradeType> types[3];
    for (int i = 0; i < 3; ++i) {
        if (formats[i]->empty()) continue;  // the pier has no such upgrade
        auto name = FormatName(*formats[i], index);
        if (!name) return;
        types[i] = ParseUpgradeType(*name);
        if (!types[i]) {
            Engine::Debug::LogError("There is no such Upgrade '" + *name + "'");
            return;
        }
    }
    // The lookups wait until all three names are resolved. One broken format or unknown name
    // returns earlier and leaves all three pointers null, so such a pier can buy nothing and its
    // crew yields nothing.
    if (types[0]) workersUpgrade = UpgradesController::GetUpgrade<PierWorkersUpdate>(*types[0]);
    if (types[1]) carUpgrade = UpgradesController::GetUpgradeByType(*types[1]);
    if (types[2]) shipUpgrade = UpgradesController::GetUpgradeByType(*types[2]);
}

int GameSimulator::SimulatedPier::WorkersCost() const { return NextStageCost(workersUpgrade, workersLevel); }
int GameSimulator::SimulatedPier::ShipCost() const { return NextStageCost(shipUpgrade, shipLevel); }
int GameSimulator::SimulatedPier::CarCost() const { return NextStageCost(carUpgrade, carLevel); }

// Each worker's output is multiplied by 1 + 0.2 per car stage and 1 + 0.1 per boat stage. Two
// Simple workers with car stage 1 and boat stage 2 give 2 * 24 * 1.2 * 1.2 = 69.12.
float GameSimulator::SimulatedPier::WorkersPerformance() const {
    if (!workersUpgrade) return 0;
    const PierWorkersCase* stage = workersUpgrade->Stage(workersLevel);
    if (!stage) return 0;
    // The bought car and boat stages scale the crew.
    const float c = (1.0f + 0.2f * static_cast<float>(carLevel)) * (1.0f + 0.1f * static_cast<float>(shipLevel));
    float total = 0;
    for (WorkerType worker : stage->workers) total += c * WorkerOutput(worker);
    return total;
}

void GameSimulator::Reflect(Engine::TypeBuilder<GameSimulator>& t) {
    t.Field("upgradesController", &GameSimulator::upgradesController)
        .Field("levelUpgrade", &GameSimulator::levelUpgrade)
        .Field("money", &GameSimulator::money)
        .Field("levelId", &GameSimulator::levelId)
        .Field("workersUpgradeName", &GameSimulator::workersUpgradeName)
        .Field("carUpgradeName", &GameSimulator::carUpgradeName)
        .Field("shipUpgradeName", &GameSimulator::shipUpgradeName)
        .Field("calculateOnStart", &GameSimulator::calculateOnStart)
        .Field("quitWhenDone", &GameSimulator::quitWhenDone);
}

void GameSimulator::Start() {
    SaveController::Initialise(Engine::Time::time(), false);
    if (UpgradesController* registry = upgradesController.get())
        registry->Initialise();
    else
        Engine::Debug::LogError("[Simulator]: The upgrades controller is not assigned!");
    // The piers fetch their upgrades through UpgradesController, so this comes after the registry
    // is initialised.
    Init();
    if (calculateOnStart) CalculateProgress();
}

void GameSimulator::Init() {
    piers.clear();
    // Pier numbers start at 1 while vector indices start at 0, so pier 3 is piers[2]. Rebuilding
    // puts every stage back to 0 but leaves money and levelId as they are.
    for (int n = 1; n <= PIERS_AMOUNT; ++n) piers.emplace_back(n, *this);
}

void GameSimulator::CalculateProgress() {
    // Cleared before the routine starts, because the routine sets it at once when the last pier is
    // already bought.
    done_ = false;
    StartCoroutine(MinuteRoutine());
}

int GameSimulator::LevelCost() const {
    if (!levelUpgrade) return INT_MAX;
    return NextStageCost(levelUpgrade.get(), levelId);
}

// Only computes the income; the caller adds it to the balance. With levelId 1, a first pier making
// 24 goods of value 2 and a newest pier without crew but with goods of value 3 give 24 * 2 + 70 *
// 3 = 258.
float GameSimulator::SpendMinute() const {
    if (levelId < 0) return 0;
    float income = 0;
    // Keeps the index inside the vector; with no piers it is -1 and the loop does not run.
    const int last = std::min(levelId, static_cast<int>(piers.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const LevelProgressStage* stage = levelUpgrade ? levelUpgrade->GetStage(i) : nullptr;
        const float value = stage ? static_cast<float>(stage->pierResData.cost) : 0.0f;
        float goods = piers[static_cast<std::size_t>(i)].WorkersPerformance();
        if (i == levelId) goods += NEWEST_PIER_BONUS;
        income += goods * value;
    }
    return income;
}

// Buys at most one stage of each kind per pier, earlier piers first, and each purchase lowers what
// the next check sees. With 100 money and prices of 60 for crew, 50 for boat and 30 for car, the
// crew leaves 40, the boat is skipped and the car leaves 10.
bool GameSimulator::Spend() {
    bool bought = false;
    const int last = std::min(levelId, static_cast<int>(piers.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        SimulatedPier& pier = piers[static_cast<std::size_t>(i)];
        if (const int cost = pier.WorkersCost(); money >= static_cast<float>(cost)) {
            money -= static_cast<float>(cost);
            ++pier.workersLevel;
            Engine::Debug::Log("Pier {0} Workers Upgrade = {1}", i + 1, pier.workersLevel);
            bought = true;
        }
        if (const int cost = pier.ShipCost(); money >= static_cast<float>(cost)) {
            money -= static_cast<float>(cost);
            ++pier.shipLevel;
            Engine::Debug::Log("Pier {0} Ship Upgrade = {1}", i + 1, pier.shipLevel);
            bought = true;
        }
        if (const int cost = pier.CarCost(); money >= static_cast<float>(cost)) {
            money -= static_cast<float>(cost);
            ++pier.carLevel;
            Engine::Debug::Log("Pier {0} Car Upgrade = {1}", i + 1, pier.carLevel);
            bought = true;
        }
    }
    // The next pier comes last and gets only what the upgrades left. As the loop's bound was taken
    // before this, a new pier's own upgrades wait for the next pass.
    if (const int cost = LevelCost(); money >= static_cast<float>(cost)) {
        money -= static_cast<float>(cost);
        ++levelId;
        Engine::Debug::Log("Pier Bought {0} Time: {1}", levelId + 1, time);
        bought = true;
    }
    return bought;
}

Engine::Routine GameSimulator::MinuteRoutine() {
    time = 0;
    while (true) {
        // Tested before the minute is counted, so the logged total is the minute in which the last
        // pier was bought.
        if (levelId >= LAST_LEVEL_ID) {
            Engine::Debug::Log("OVERALL TIME = {0}", time);
            done_ = true;
            if (quitWhenDone) Engine::Application::RequestQuit();
            co_return;
        }
        ++time;
        Engine::Debug::Log("Tick {0}", time);
        money += SpendMinute();
        Engine::Debug::Log("Money {0}", money);
        Spend();
        // One simulated minute runs per frame, which keeps the program responsive during a long
        // run.
        co_await Engine::WaitForNextFrame();
    }
}

}  // namespace Orvane::Kelporia
