/*
 * Builds the main scene's controllers by hand and checks what the game's root does as it wakes: it
 * publishes itself and its build id, loads the save, starts the level and reports the start of
 * gameplay once. BuildGame configures the publisher service first, then creates the objects and
 * activates them together, so the root's creation has run by the time it returns. The delay passed
 * in decides whether the service becomes ready early or late, and GameplayStarts counts the
 * recorded calls. The save and level controllers are static and are reset around each test.
 */
#include <gtest/gtest.h>

#include "apps/kelporia/GameModules.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/publisher/PublisherComponents.h"
#include "engine/publisher/PublisherService.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/FishingComponents.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/ads/Splitrun.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/game/GameController.h"
#include "port/level/LevelController.h"
#include "port/level/LevelDatabase.h"
#include "port/level/PortLevelComponents.h"
#include "port/level/SeaportBehavior.h"
#include "port/level/PierBehavior.h"
#include "progression/experience/ExperienceComponents.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceDatabase.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// The main scene's root with the controllers the level needs, built the way a scene load
// builds it: every field set, the root last.
class GameControllerTest : public Engine::Testing::SceneTest {
protected:
    GameControllerTest() {
        auto& registry = Engine::ComponentRegistry::Instance();
        RegisterGameModules(registry);
        Engine::RegisterPhysicsComponents(registry);
        Engine::RegisterPublisherComponents(registry);
        Engine::RegisterNavigationComponents(registry);
        RegisterFishingComponents(registry);
        RegisterExperienceComponents(registry);
        RegisterPortLevelComponents(registry);
        // The game's layers, as the application sets them before any scene is read.
        if (std::string error; !Engine::PhysicsWorld::ConfigureFromData(*world, error)) ADD_FAILURE() << error;
        // Static state from an earlier test would otherwise show up here as an already loaded save
        // or level.
        SaveController::Reset();
        LevelController::Reset();
        AnalyticsController::Reset();
        Splitrun::Reset();
        Tween::CreateHost();
    }
    // The base class is destroyed after this body, so its world still exists while the static
    // controllers let go of it.
    ~GameControllerTest() override {
        LevelController::Reset();
        SaveController::Reset();
    }

    // The delay is in seconds. Reports are set to arrive on the main thread, so the recorded calls
    // can be read between steps without waiting for another thread.
    GameController* BuildGame(double readyDelay) {
        Engine::PublisherSettings settings;
        settings.readyDelay = readyDelay;
        settings.reportThread = Engine::ReportThread::Main;
        Engine::PublisherService::Of(*world).Configure(settings);
        // Nothing may wake while the references are still being assigned, since the root uses its
        // controllers during its own creation.
        world->SuspendActivation();
        Engine::GameObject* experienceObject = Create("Experience Controller");
        auto* experience = experienceObject->AddComponent<ExperienceController>();
        experience->database = Engine::Assets::Load<ExperienceDatabase>("ExperienceDatabase");
        Engine::GameObject* playerObject = Create("Player");
        player = playerObject->AddComponent<PlayerBehavior>();
        Engine::GameObject* levelObject = Create("Level Controller");
        auto* level = levelObject->AddComponent<LevelController>();
        level->levelDatabase = Engine::Assets::Load<LevelDatabase>("LevelDatabase");
        level->player = player;
        Engine::GameObject* gameObject = Create("Game");
        auto* game = gameObject->AddComponent<GameController>();
        game->buildId = "build-7";
        game->experienceController = experience;
        game->levelController = level;
        game->player = player;
        world->ResumeActivation();
        // The root comes last, after the experience, player and level objects it refers to.
        world->ActivateBuilt({experienceObject, playerObject, levelObject, gameObject});
        return game;
    }
    // Counts from the start of the test, so a repeated report shows up as 2.
    std::size_t GameplayStarts() { return Engine::PublisherService::Of(*world).CallsNamed("GameplayStarted").size(); }

    // Built before the constructor body and removed after the destructor body, so it outlasts both
    // save resets.
    Engine::Testing::TempFolder temp;
    PlayerBehavior* player = nullptr;
};

TEST_F(GameControllerTest, TheRootIsSetBeforeTheSaveLoadsAndAFreshSavePutsThePlayerAtDockOne) {
    GameController* game = BuildGame(0);
    EXPECT_EQ(GameController::instance(), game);
    EXPECT_EQ(GameController::BuildId(), "build-7");
    EXPECT_EQ(SaveController::BuildId(), "build-7");
    // No step has run since BuildGame, so the save must have been loaded during the root's
    // creation.
    EXPECT_TRUE(SaveController::isSaveLoaded());
    // The level's first step ran inside the root's creation: its agents now wait for this mesh.
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 5));
    // Only valid once the level is loaded, which is why the wait above is an assertion that ends
    // the test.
    SeaportBehavior* seaport = LevelController::Seaport();
    ASSERT_TRUE(seaport);
    // A fresh save holds no other dock, so the player stands exactly at the first pier, index 0.
    EXPECT_EQ(player->transform().position(), seaport->piers[0]->transform().position());
    // Only the controllers this scene leaves out are reported (the systems that miss them, such
    // as the upgrades registry, report that in their own words).
    for (const auto& entry : log.entries()) {
        // rfind with position 0 matches only at the start of the message, so it works as a test
        // for the prefix.
        if (entry.level == Engine::LogLevel::Error && entry.message.rfind("[GameController]", 0) == 0) {
            // The quotes are part of the search, so 'player' does not match a longer field name
            // that merely contains the word.
            for (const char* present : {"'experienceController'", "'levelController'", "'player'"})
                EXPECT_EQ(entry.message.find(present), std::string::npos) << entry.message;
        }
    }
    // Proves that missing fields are reported at all; without it, the loop above would also pass
    // on an empty log.
    EXPECT_TRUE(log.Contains("[GameController]: 'poolManager' is not set"));
}

TEST_F(GameControllerTest, GameplayStartsDuringCreationWhenTheServiceIsAlreadyReady) {
    Engine::PublisherSettings settings;
    settings.readyDelay = 0;
    settings.reportThread = Engine::ReportThread::Main;
    Engine::PublisherService::Of(*world).Configure(settings);
    // One step with no delay makes the service ready before the game exists. BuildGame then
    // configures it again with the same settings.
    Step();
    ASSERT_TRUE(Engine::PublisherService::Of(*world).IsInitialized());
    BuildGame(0);
    // Checked without a step, so the report must have been made during creation. The check after
    // two more seconds shows that later frames do not repeat it.
    EXPECT_EQ(GameplayStarts(), 1u);
    StepSeconds(2);
    EXPECT_EQ(GameplayStarts(), 1u);
}

TEST_F(GameControllerTest, GameplayStartsOnceWhenTheServiceBecomesReadyLater) {
    BuildGame(1.0);
    EXPECT_EQ(GameplayStarts(), 0u);
    // With a delay of 1 second, the service is not ready at 0.5, and by 2.5 it has long been so.
    // The count must go from 0 to 1 between those two points.
    StepSeconds(0.5);
    EXPECT_EQ(GameplayStarts(), 0u);
    StepSeconds(2);
    EXPECT_EQ(GameplayStarts(), 1u);
    // The level's start must not be reported twice either, although the service became ready only
    // after the game was built.
    EXPECT_EQ(Engine::PublisherService::Of(*world).CallsNamed("LevelStarted").size(), 1u);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
