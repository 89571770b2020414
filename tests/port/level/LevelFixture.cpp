#include "tests/port/level/LevelFixture.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/FishingComponents.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolSettings.h"
#include "framework/tween/Tween.h"
#include "port/containers/PortContainersComponents.h"
#include "port/ships/PortShipsComponents.h"
#include "port/upgrades/UpgradeComponents.h"
#include "port/upgrades/UpgradesController.h"
#include "port/upgrades/UpgradesDatabase.h"
#include "resources/ResourceComponents.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/items/ResourceDatabase.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/ResourcesMoneyComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"
#include "port/level/LevelDatabase.h"
#include "port/level/PortLevelComponents.h"
#include "progression/experience/ExperienceComponents.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceDatabase.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia::Testing {

LevelTest::LevelTest() {
    auto& registry = Engine::ComponentRegistry::Instance();
    Engine::RegisterPhysicsComponents(registry);
    Engine::RegisterNavigationComponents(registry);
    Engine::RegisterRenderComponents(registry);
    RegisterFishingComponents(registry);
    RegisterPortLevelComponents(registry);
    RegisterExperienceComponents(registry);
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterUiComponents(registry);
    RegisterResourceComponents(registry);
    RegisterResourcesCarriedComponents(registry);
    RegisterResourcesZonesComponents(registry);
    RegisterResourcesMoneyComponents(registry);
    RegisterUpgradeComponents(registry);
    RegisterPortShipsComponents(registry);
    RegisterPortContainersComponents(registry);
    LevelController::Reset();
    UpgradesController::Reset();
    TutorialController::Reset();
    Tween::CreateHost();
    SaveController::Reset();
    SaveController::SetBuildId("test-build");
    SaveController::Initialise(0, false);
    player = Create("Player")->AddComponent<PlayerBehavior>();
    // The game's experience table: dock 1 open from the start, docks 2 and 3 at levels 2 and 3.
    world->SuspendActivation();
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
    services->AddComponent<PoolManager>();
    world->ResumeActivation();
    world->ActivateBuilt({services});
    upgrades->Initialise();
    PoolManager::AddPool(PoolSettings("Ship", ObjectTemplate("Ship"), 1, true));
}

LevelTest::~LevelTest() {
    LevelController::Reset();
    UpgradesController::Reset();
    SaveController::Reset();
}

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

bool LevelTest::LoadLevel(LevelController* controller, double maxSeconds) {
    controller->Initialise();
    const bool loaded = StepUntil([] { return LevelController::IsLevelLoaded(); }, maxSeconds);
    if (!loaded)
        for (const Engine::LogEntry& entry : log.entries())
            if (entry.level == Engine::LogLevel::Error) ADD_FAILURE() << entry.message;
    return loaded;
}

}  // namespace Orvane::Kelporia::Testing
