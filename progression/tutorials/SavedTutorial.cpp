/*
 * Lists a tutorial with the controller while it is enabled and fetches its save record once, under
 * a key built from the id's name.
 */
#include "progression/tutorials/SavedTutorial.h"

#include "engine/core/Debug.h"
#include "framework/save/SaveController.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia {

void SavedTutorial::OnEnable() { TutorialController::RegisterTutorial(this); }

void SavedTutorial::OnDisable() { TutorialController::RemoveTutorial(this); }

std::string SavedTutorial::SaveKey(TutorialID id) { return "TUTORIAL:" + ToString(id); }

void SavedTutorial::LoadRecord(bool logMissing) {
    if (isInitialised) return;
    // Set before the fetch, so a missing record is looked up and logged only once.
    isInitialised = true;
    saveData = SaveController::GetSaveObject<TutorialBaseSave>(SaveKey(tutorialId));
    if (saveData) return;
    if (logMissing)
        Engine::Debug::LogError("[Tutorial]: No save record for {}; it starts from its first stage", ToString(tutorialId));
    saveData = std::make_shared<TutorialBaseSave>();
}

}  // namespace Orvane::Kelporia
