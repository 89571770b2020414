/*
 * Builds the services a level needs before a test loads one: component classes, physics settings,
 * a fresh save, the player, experience, upgrades, items, pools and particles. Much of this state
 * is static, so it is reset both before the set-up and after the test. Components that need data
 * are created while activation is suspended, get their fields, are activated and are then
 * initialised. MakeController and LoadLevel follow the same order for the level controller, with
 * the load as a step of its own.
 */
#include "tests/port/level/LevelFixture.h"

#include <utility>
#include <vector>

#include "apps/kelporia/GameModules.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/particles/ParticlesController.h"
#include "framework/pool/PoolManager.h"
#include "port/zones/DistanceToggle.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "framework/pool/PoolSettings.h"
#include "framework/tween/Tween.h"
#include "port/upgrades/UpgradesController.h"
#include "port/upgrades/UpgradesDatabase.h"
#include "resources/items/ResourceDatabase.h"
#include "resources/items/ResourceManager.h"
#include "port/level/LevelDatabase.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceDatabase.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia::Testing {

LevelTest::LevelTest() {
    RegisterGameModules(Engine::ComponentRegistry::Instance());
    // The game's layers and tags, as the application sets them before any scene is read.
    if (std::string error; !Engine::PhysicsWorld::ConfigureFromData(*world, error)) ADD_FAILURE() << error;
    // These classes keep static state, so whatever an earlier test in the same process left there
    // is dropped before new objects are made.
    LevelController::Reset();
    UpgradesController::Reset();
    DistanceToggle::Reset();
    TutorialController::Reset();
    Tween::CreateHost();
    // The save comes before the controllers below, which are initialised on top of it: first the
    // old state goes, then the build id is set, then the save is opened.
    SaveController::Reset();
    SaveController::SetBuildId("test-build");
    SaveController::Initialise(0, false);
    player = Create("Player")->AddComponent<PlayerBehavior>();
    // The game's experience table: dock 1 open from the start, docks 2 and 3 at levels 2 and 3.
    world->SuspendActivation();
    // While activation is suspended the component can be given its database; it wakes in
    // ActivateBuilt with the field already set. The other service objects below are built the same
    // way.
    Engine::GameObject* experienceObject = Create("Experience");
    experience = experienceObject->AddComponent<ExperienceController>();
    experience->database = Engine::Assets::Load<ExperienceDatabase>("ExperienceDatabase");
    world->ResumeActivation();
    world->ActivateBuilt({experienceObject});
    experience->Init();
    // The game's upgrades, items and ships, as the main scene has them.
    world->SuspendActivation();
    Engine::GameObject* services = Create("Services");
    auto* upgrades = services->AddComponent<UpgradesController>();
    upgrades->upgradesDatabase = Engine::Assets::Load<UpgradesDatabase>("UpgradesDatabase");
    auto* resources = services->AddComponent<ResourceManager>();
    resources->database = Engine::Assets::Load<ResourceDatabase>("ResourceDatabase");
    // The pool manager has to be active before the AddPool calls further down.
    services->AddComponent<PoolManager>();
    world->ResumeActivation();
    world->ActivateBuilt({services});
    upgrades->Initialise();
    PoolManager::AddPool(PoolSettings("Ship", ObjectTemplate("Ship"), 1, true));
    // The crews' and the market's pools and the purchase zones' highlight, as in the main scene.
    for (const auto& [name, templ] : std::vector<std::pair<const char*, const char*>>{
             {"Workers", "Worker"}, {"Trolley", "Trolley"}, {"Trader", "Trader"}, {"Trolley Trader", "TrolleyTrader"},
             {"Waiter", "Waiter"}, {"Market Customer", "MarketCustomer"}})
        PoolManager::AddPool(PoolSettings(name, ObjectTemplate(templ), 1, true));
    world->SuspendActivation();
    Engine::GameObject* particlesObject = Create("Particles");
    auto* particles = particlesObject->AddComponent<ParticlesController>();
    // The highlight is added to the list before Initialise, which works from the effects listed by
    // then.
    particles->particles.emplace_back(UpgradePurchaseZoneBehavior::PARTICLE_HIGHTLIGHT_NAME, ObjectTemplate("PurchaseZoneHighlight"));
    world->ResumeActivation();
    world->ActivateBuilt({particlesObject});
    particles->Initialise();
}

// This body runs before the base class is destroyed, so the world still exists while the static
// state that refers to its objects is cleared.
LevelTest::~LevelTest() {
    LevelController::Reset();
    UpgradesController::Reset();
    // Registered objects of this world must not be scanned by the next test's.
    DistanceToggle::Reset();
    SaveController::Reset();
}

// Returns an active controller with its database and player set, but starts no load. A test can
// therefore still change the save or the controller first.
LevelController* LevelTest::MakeController(std::shared_ptr<LevelDatabase> database) {
    world->SuspendActivation();
    Engine::GameObject* object = Create("Level Controller");
    auto* controller = object->AddComponent<LevelController>();
    controller->levelDatabase = std::move(database);
    controller->player = player;
    world->ResumeActivation();
    world->ActivateBuilt({object});
    return controller;
}

// When the time runs out, the logged errors become test failures, so the cause shows up beside the
// false result. Errors logged during a load that succeeds are not reported here; a test that cares
// has to read the log itself.
bool LevelTest::LoadLevel(LevelController* controller, double maxSeconds) {
    controller->Initialise();
    const bool loaded = StepUntil([] { return LevelController::IsLevelLoaded(); }, maxSeconds);
    if (!loaded)
        for (const Engine::LogEntry& entry : log.entries())
            if (entry.level == Engine::LogLevel::Error) ADD_FAILURE() << entry.message;
    return loaded;
}

}  // namespace Orvane::Kelporia::Testing
