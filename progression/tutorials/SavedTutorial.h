#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialBaseSave.h"

namespace Orvane::Kelporia {

// What a tutorial that keeps its own record shares: its id, the record "TUTORIAL:{id name}" that
// holds whether it runs, is finished and its stage, and its place in the controller's list while
// it is enabled.
class SavedTutorial : public Engine::Behaviour, public ITutorial {
public:
    TutorialID tutorialId = TutorialID::None;

    void OnEnable() override;
    void OnDisable() override;

    TutorialID GetTutorialID() const override { return tutorialId; }
    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override { return saveData ? saveData->progress : 0; }

    // The record's key for an id.
    static std::string SaveKey(TutorialID id);

protected:
    explicit SavedTutorial(TutorialID id = TutorialID::None) : tutorialId(id) {}
    // Once: fetches the record. Without the save system a fresh record stands in, so the tutorial
    // still runs from its start and keeps nothing; `logMissing` says so in the log.
    void LoadRecord(bool logMissing);

    bool isInitialised = false;
    std::shared_ptr<TutorialBaseSave> saveData;
};

}  // namespace Orvane::Kelporia
