#pragma once
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/LevelProgressUpgrade.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/UpgradesController.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A developer's tool for tuning prices: plays one level's economy minute by minute without
// scenes or characters, spends the money greedily on each pier's crew, boat and car and on the
// next pier, and logs every purchase with its minute, until the fifth pier is bought.
class GameSimulator final : public Engine::Behaviour {
public:
    static constexpr int PIERS_AMOUNT = 5;
    static constexpr int LAST_LEVEL_ID = PIERS_AMOUNT - 1;
    static constexpr float NEWEST_PIER_BONUS = 70;  // goods a minute the newest pier adds by itself

    // One pier of the simulation: which upgrades stand for its crew, car and boat, and the
    // stages bought so far.
    class SimulatedPier {
    public:
        // Looks up the pier's three upgrades by the simulator's name formats, given the level 1
        // and the pier's number.
        SimulatedPier(int index, const GameSimulator& simulator);

        int index;  ///< 1 to 5
        PierWorkersUpdate* workersUpgrade = nullptr;
        BaseUpgrade* carUpgrade = nullptr;
        BaseUpgrade* shipUpgrade = nullptr;
        int workersLevel = 0;  ///< simulated stage indices, >= 0
        int carLevel = 0;
        int shipLevel = 0;

        // The price of the stage after the simulated one; INT_MAX at the last stage or without
        // the upgrade.
        int WorkersCost() const;
        int ShipCost() const;
        int CarCost() const;
        // Goods a minute of the crew of the simulated stage, scaled by the car and the boat.
        float WorkersPerformance() const;
    };

    const char* TypeName() const override { return "GameSimulator"; }
    static void Reflect(Engine::TypeBuilder<GameSimulator>& t);

    Engine::Handle<UpgradesController> upgradesController;
    std::shared_ptr<LevelProgressUpgrade> levelUpgrade;  // stage i: pier i's price and goods' value
    float money = 0;   ///< the balance, starting value from the scene
    std::vector<SimulatedPier> piers;
    int levelId = 0;   ///< index of the last bought pier, 0 to 4; 0 with only the first open
    int time = 0;      ///< minutes simulated
    // Names of the upgrades that stand for pier {1} of level {0}; an empty name means the
    // pier has no such upgrade.
    std::string workersUpgradeName = "PierWorkers{0}_{1}";
    std::string carUpgradeName = "PierCar{0}_{1}";
    std::string shipUpgradeName = "PierBoat{0}_{1}";
    bool calculateOnStart = false;  // runs CalculateProgress at start, as the developer's button does
    bool quitWhenDone = false;      // ends the program after the overall time (the command-line tool)

    void Start() override;

    void Init();
    // Starts the minute routine.
    void CalculateProgress();
    // The price of the next pier; INT_MAX once the last one is bought.
    int LevelCost() const;
    // The income of every bought pier in one minute.
    float SpendMinute() const;
    // One spending pass; whether anything was bought.
    bool Spend();
    bool IsDone() const { return done_; }

private:
    Engine::Routine MinuteRoutine();

    bool done_ = false;
};

}  // namespace Orvane::Kelporia
