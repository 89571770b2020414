/*
 * Sets up a game world for each test, optionally on a copied save, and clears the controllers'
 * static state afterwards. A test that wants a save calls UseSave before StartGame, which loads
 * the scene and steps the world until the level is ready. The other helpers look up piers and
 * crews, press the level-up button and gather logged errors, reporting trouble by their return
 * value so that the test decides what is fatal.
 */
#include "tests/scenario/TwoPiersFixture.h"

#include "apps/kelporia/GameModules.h"
#include "characters/workers/WorkersManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/publisher/PublisherService.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/UIGame.h"
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {

namespace {
const std::filesystem::path kRepository = std::filesystem::path(KELP_SOURCE_DIR);
}  // namespace

std::filesystem::path TwoPiersSaveFolder() { return kRepository / "tests" / "fixtures" / "two-piers"; }

// A failure here is recorded without ending the test, since the fatal assertions cannot be used in
// a constructor.
GameTest::GameTest() {
    if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
}

// These controllers are reset by static calls, not owned by the fixture, so what they hold would
// otherwise reach the next test in the same process.
GameTest::~GameTest() {
    LevelController::Reset();
    UpgradesController::Reset();
    DistanceToggle::Reset();
    SaveController::Reset();
}

void GameTest::UseSave(const std::filesystem::path& folder) {
    if (std::string error; !CopySaveFolder(folder, temp.path(), error)) ADD_FAILURE() << error;
}

bool GameTest::StartGame() {
    if (!Load((kRepository / "assets" / "scenes" / "Game.json").string())) return false;
    // Set after the scene has loaded, when the controller can be found, and before the first step
    // below.
    if (TutorialController* tutorials = TutorialController::Instance()) tutorials->skipTutorials = true;
    return StepUntil([] { return LevelController::IsLevelLoaded(); }, 10);
}

// Gives null without a seaport or for an index outside its piers, so callers check the result.
PierBehavior* GameTest::Pier(int index) const {
    SeaportBehavior* seaport = LevelController::Seaport();
    if (!seaport || index < 0 || index >= static_cast<int>(seaport->piers.size())) return nullptr;
    return seaport->piers[static_cast<std::size_t>(index)].get();
}

// Both -1 and an empty crew's 0 fail a wait for at least one worker.
int GameTest::Working(const WorkersManager* crew) { return crew ? crew->GetWorkersAmount() : -1; }

bool GameTest::ClaimLevelUp(double seconds) {
    // Yields the button only while the panel is showing and the button accepts a press, so one
    // lookup serves both the wait and the press.
    auto claim = []() -> Engine::Button* {
        const UIGame* page = UIGame::Instance();
        const ExperienceUIController* bar = page ? page->GetExperienceUIController() : nullptr;
        if (!bar || !bar->newLevelPanel || !bar->newLevelPanel->activeSelf()) return nullptr;
        Engine::Button* button = bar->claimCloseButton.get();
        return button && button->interactable() ? button : nullptr;
    };
    if (!StepUntil([&] { return claim() != nullptr; }, seconds)) return false;
    claim()->onClick.Invoke();
    return true;
}

// An empty result means no errors, which is what tests compare against.
std::string GameTest::Errors() const {
    std::string out;
    for (const auto& entry : log.entries())
        if (entry.level == Engine::LogLevel::Error) out += entry.message + "\n";
    return out;
}

}  // namespace Orvane::Kelporia::Testing
