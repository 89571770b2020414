#pragma once
#include "progression/tutorials/TutorialID.h"

namespace Orvane::Kelporia {

// A scripted tutorial. It registers with TutorialController while enabled and keeps its
// progress in the save record "TUTORIAL:{name of its id}".
class ITutorial {
public:
    static constexpr const char* SAVE_IDENTIFIER = "TUTORIAL:{0}";

    virtual ~ITutorial() = default;
    virtual TutorialID GetTutorialID() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsInitialised() const = 0;
    virtual int Progress() const = 0;
    // Runs once: fetches the save record.
    virtual void Initialise() = 0;
    // Marks the record active and enters the stage held in its progress.
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
};

}  // namespace Orvane::Kelporia
