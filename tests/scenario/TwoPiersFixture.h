#pragma once
#include <filesystem>
#include <string>

#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia {
class PierBehavior;
class WorkersManager;
}

namespace Orvane::Kelporia::Testing {

// The repository's save of Level_1 with its first two piers open and their crews hired.
std::filesystem::path TwoPiersSaveFolder();

// The real game from its main scene, on a data folder of its own, tutorials skipped.
class GameTest : public Engine::Testing::SceneTest {
protected:
    GameTest();
    ~GameTest() override;

    // Copies the save folder's files into the data folder before the game starts.
    void UseSave(const std::filesystem::path& folder);
    // Loads the main scene and steps until its level is loaded; false when it never is.
    bool StartGame();
    PierBehavior* Pier(int index) const;
    // Crew members at work (seated candidates do not count); -1 without a crew.
    static int Working(const WorkersManager* crew);
    // Every error line of the log, one a line.
    std::string Errors() const;
    // Waits for the level-up panel and presses its claim button, as a player does; false when no
    // panel could be claimed within `seconds`.
    bool ClaimLevelUp(double seconds = 30);

    Engine::Testing::TempFolder temp;
};

}  // namespace Orvane::Kelporia::Testing
