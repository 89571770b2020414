#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "resources/items/ResourceType.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia {
class ContainersPierBehavior;
class ITutorial;
class PierWorkersUpdate;
class PlayerBehavior;
class ShipBehavior;
class UpgradePurchaseZoneBehavior;
class WorkersManager;
}  // namespace Orvane::Kelporia

namespace Orvane::Kelporia::Testing {

// The real game in-process: the main scene loaded into a world of its own, on a data folder of
// its own (empty, or holding the first-pier save), stepped as the game steps it with
// --fixed-dt 0.02, and the first dock played as a player plays it under the floating joystick.
class FirstPierGame : public Engine::Testing::SceneTest {
protected:
    static constexpr double kDt = 0.02;

    // The save the first-pier runs start from: the first dock open with its crew hired.
    static std::filesystem::path FixtureSave();

    FirstPierGame();
    ~FirstPierGame() override;

    // Loads the game and steps until its level is loaded and the first dock's crew is spawned.
    void StartGame();
    std::string LogText() const;
    int Errors() const;

    PierWorkersUpdate* CrewUpgrade() const;
    UpgradePurchaseZoneBehavior* CrewZone() const;

    // Runs the player under the floating joystick to the point (a finger pressed and dragged the
    // stick's full radius that way), releasing it once there.
    bool WalkTo(const Engine::Vector3& goal, double maxSeconds = 20);

    ITutorial* Tutorial() const;
    int TutorialStage() const;

    // The first-dock tutorial as a player plays it, up to the crew's first hire: the first ship
    // sails in; the player fills its stack from the ship's cargo, empties it into the first
    // container, picks up the container's pay from the dock's money stack, and walks into the
    // crew zone with the money for the crew (the pay is short of it; the test hands over the rest,
    // as a money can would).
    void PlayTheTutorialToTheFirstHire();
    // The player walks into the crew zone with the money for its next stage and stands there.
    void HireCrew();

    int ActiveItems(ResourceType type) const;

    struct Run {
        int departures = 0;
        int arrivals = 0;
        int delivered = 0;
        float worstStall = 0;
        int moneyAtStart = 0;
    };

    // Ten minutes of game time, watching the ship, the deliveries and each worker's stack.
    Run PlayTenMinutes();
    // Every fish out of its pool lies in the ship's cargo, a container, a worker's stack or the
    // player's; every worker out of its pool is a member of the crew.
    void ExpectNothingLeaked();
    void ExpectTheMainRoadPlayed(const Run& run, const WorkersManager& members);
    void Describe();

    Engine::Testing::TempFolder temp;
    ContainersPierBehavior* pier = nullptr;
    PlayerBehavior* player = nullptr;
    WorkersManager* crew = nullptr;
    ShipBehavior* ship = nullptr;
};

}  // namespace Orvane::Kelporia::Testing
