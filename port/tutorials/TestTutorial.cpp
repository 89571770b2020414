#include "port/tutorials/TestTutorial.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/save/SaveController.h"
#include "port/tutorials/PierTutorialBase.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia {

void TestTutorial::OnEnable() { TutorialController::RegisterTutorial(this); }

void TestTutorial::OnDisable() { TutorialController::RemoveTutorial(this); }

void TestTutorial::Initialise() {
    if (isInitialised) return;
    isInitialised = true;
    saveData = SaveController::GetSaveObject<TutorialBaseSave>(PierTutorialBase::SaveKey(tutorialId));
    if (!saveData) saveData = std::make_shared<TutorialBaseSave>();
}

void TestTutorial::StartTutorial() {
    if (!isInitialised) Initialise();
    Engine::Debug::Log("TEST TUTORIAL");
    if (Engine::Transform* point = newSpawnPoint.get()) PlayerBehavior::SetPosition(point->position());
}

void TestTutorial::FinishTutorial() {
    if (!isInitialised) Initialise();
    saveData->isFinished = true;
    SaveController::MarkAsSaveIsRequired();
}

void TestTutorial::Reflect(Engine::TypeBuilder<TestTutorial>& t) {
    t.Field("tutorialId", &TestTutorial::tutorialId).Field("newSpawnPoint", &TestTutorial::newSpawnPoint);
}

}  // namespace Orvane::Kelporia
