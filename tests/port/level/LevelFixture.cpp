#include "tests/port/level/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/FishingComponents.h"
#include "framework/tween/Tween.h"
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
    RegisterFishingComponents(registry);
    RegisterPortLevelComponents(registry);
    RegisterExperienceComponents(registry);
    LevelController::Reset();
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
}

LevelTest::~LevelTest() {
    LevelController::Reset();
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
    return StepUntil([] { return LevelController::IsLevelLoaded(); }, maxSeconds);
}

}  // namespace Orvane::Kelporia::Testing
