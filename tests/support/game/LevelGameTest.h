#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia::Testing {

// The real game in this process: the main scene "Game" as the game loads it, Level_1 with it, on
// a data folder of its own that may start from one of the kept fixture saves; stepped in frames
// of kDt as the game steps with --fixed-dt 0.02, on a 1080 x 1920 screen.
class LevelGameTest : public Engine::Testing::SceneTest {
protected:
    static constexpr double kDt = 0.02;

    LevelGameTest();
    ~LevelGameTest() override;

    // A folder of tests/fixtures ("first-pier", "two-piers", "fishing").
    static std::filesystem::path FixtureFolder(const std::string& name);
    // Copies the fixture's files into the data folder; call before StartGame.
    void UseSave(const std::string& fixture);
    // Loads the main scene, skips the tutorials unless asked, and steps until the level is loaded.
    bool StartGame(bool skipTutorials = true);
    // The advertising manager as the start-up makes it, with its first adverts loading: rewarded
    // videos are the publisher's stand-in, which grants them.
    void StartAdverts();

    // Puts the player there at once, its navigation agent with it.
    static void Teleport(const Engine::Vector3& at);
    // Copies of the pool that are out of it now.
    static int Active(const Pool& pool);
    static int Active(const std::shared_ptr<Pool>& pool) { return pool ? Active(*pool) : 0; }

    // Every error line of the log, one a line.
    std::string Errors() const;

    Engine::Testing::TempFolder temp;
};

}  // namespace Orvane::Kelporia::Testing
