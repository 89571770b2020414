#pragma once
#include "characters/player/PlayerBehavior.h"
#include "framework/save/SaveController.h"
#include "port/level/LevelController.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia {
class ExperienceController;
}

namespace Orvane::Kelporia::Testing {

// A world with the level's classes registered, a fresh save in a fresh data folder, a player
// and a level controller reading the game's own level database.
class LevelTest : public Engine::Testing::SceneTest {
protected:
    LevelTest();
    ~LevelTest() override;

    // The controller, not yet initialised.
    LevelController* MakeController(std::shared_ptr<LevelDatabase> database);
    // Initialises the controller and steps until the level is loaded; false when it never was.
    bool LoadLevel(LevelController* controller, double maxSeconds = 5);

    Engine::Testing::TempFolder temp;
    PlayerBehavior* player = nullptr;
    ExperienceController* experience = nullptr;
};

}  // namespace Orvane::Kelporia::Testing
