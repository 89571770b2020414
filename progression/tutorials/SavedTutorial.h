#pragma once
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "framework/save/SaveController.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialBaseSave.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia {

// What a tutorial that keeps its own record shares: its id, the record "TUTORIAL:{id name}" that
// holds whether it runs, is finished and its stage, and its place in the controller's list while
// it is enabled. It is all inline: the tutorials' libraries and the registry's depend on each other
// in a ring, and a link may put a tutorial's library after the registry's.
class SavedTutorial : public Engine::Behaviour, public ITutorial {
public:
    TutorialID tutorialId = TutorialID::None;

    void OnEnable() override { TutorialController::RegisterTutorial(this); }
    void OnDisable() override { TutorialController::RemoveTutorial(this); }

    TutorialID GetTutorialID() const override { return tutorialId; }
    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override { return saveData ? saveData->progress : 0; }
    // Marks the record finished, to be written with the next save.
    void FinishTutorial() override {
        if (!isInitialised) Initialise();
        saveData->isFinished = true;
        SaveController::MarkAsSaveIsRequired();
    }

    // The record's key for an id.
    static std::string SaveKey(TutorialID id) { return fmt::format(fmt::runtime(SAVE_IDENTIFIER), ToString(id)); }

protected:
    explicit SavedTutorial(TutorialID id = TutorialID::None) : tutorialId(id) {}
    // Once: fetches the record. Without the save system a fresh record stands in, so the tutorial
    // still runs from its start and keeps nothing; `logMissing` says so in the log.
    void LoadRecord(bool logMissing) {
        if (isInitialised) return;
        isInitialised = true;
        saveData = SaveController::GetSaveObject<TutorialBaseSave>(SaveKey(tutorialId));
        if (saveData) return;
        if (logMissing)
            Engine::Debug::LogError("[Tutorial]: No save record for {}; it starts from its first stage", ToString(tutorialId));
        saveData = std::make_shared<TutorialBaseSave>();
    }

    bool isInitialised = false;
    std::shared_ptr<TutorialBaseSave> saveData;
};

}  // namespace Orvane::Kelporia
