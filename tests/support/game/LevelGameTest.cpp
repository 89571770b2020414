/*
 * Runs the real main scene inside a test, from a prepared world to a loaded level, and gives tests
 * ways to act on it. The constructor readies the world; a save is then copied in, the game
 * started, and adverts or teleports used as needed. Static controllers are reset again at the end,
 * so they do not reach into the next test.
 */
#include "tests/support/game/LevelGameTest.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Screen.h"
#include "framework/pool/Pool.h"
#include "framework/save/SaveController.h"
#include "integration/ads/AdsManager.h"
#include "integration/ads/AdsManagerInitModule.h"
#include "port/level/LevelController.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/tutorials/TutorialController.h"
#include "tests/support/game/GameWorld.h"

#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {

LevelGameTest::LevelGameTest() {
    if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    Engine::Screen::SetResolution(1080, 1920);
}

LevelGameTest::~LevelGameTest() {
    // This body runs before the temp folder and the base class's world are destroyed, so the
    // resets happen while both still exist.
    AdsManager::Reset();
    LevelController::Reset();
    UpgradesController::Reset();
    DistanceToggle::Reset();
    SaveController::Reset();
}

std::filesystem::path LevelGameTest::FixtureFolder(const std::string& name) {
    return std::filesystem::path(KELP_SOURCE_DIR) / "tests" / "fixtures" / name;
}

void LevelGameTest::UseSave(const std::string& fixture) {
    if (std::string error; !CopySaveFolder(FixtureFolder(fixture), temp.path(), error)) ADD_FAILURE() << error;
}

bool LevelGameTest::StartGame(bool skipTutorials) {
    // Load has already recorded the failure with its reason, so returning false is enough here.
    if (!Load((std::filesystem::path(KELP_SOURCE_DIR) / "assets" / "scenes" / "Game.json").string())) return false;
    // Set after the load, which may create the controller, and before the first step, so the
    // choice holds from the first frame on.
    if (TutorialController* tutorials = TutorialController::Instance()) tutorials->skipTutorials = skipTutorials;
    // Ten simulated seconds at 0.02 are about 500 frames; a level still not loaded by then gives
    // false.
    return StepUntil([] { return LevelController::IsLevelLoaded(); }, 10, kDt);
}

void LevelGameTest::StartAdverts() {
    const auto module = Engine::Assets::Load<AdsManagerInitModule>("AdsManagerInitModule");
    if (!module) {
        ADD_FAILURE() << "no AdsManagerInitModule data";
        return;
    }
    AdsManager::Init(*module, true);
}

void LevelGameTest::Teleport(const Engine::Vector3& at) {
    PlayerBehavior::SetPosition(at);
    // The agent holds a position of its own, so it is warped to the same point; a missing or
    // inactive agent is left alone.
    if (PlayerBehavior* player = PlayerBehavior::Instance())
        if (Engine::NavMeshAgent* agent = player->agent.get(); agent && agent->isActiveAndEnabled()) agent->Warp(at);
}

int LevelGameTest::Active(const Pool& pool) { return ActiveCopies(pool); }

// Empty when no error was logged, so a test can compare it with "" and see the messages when that
// fails.
std::string LevelGameTest::Errors() const {
    std::string out;
    for (const auto& entry : log.entries())
        if (entry.level == Engine::LogLevel::Error) out += entry.message + "\n";
    return out;
}

}  // namespace Orvane::Kelporia::Testing
