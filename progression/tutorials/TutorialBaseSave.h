#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// The saved state of a tutorial.
class TutorialBaseSave : public ISaveObject {
public:
    bool isActive = false;    // started at least once
    bool isFinished = false;  // complete; its owner does not start it again
    int progress = 0;         // the stage reached; each tutorial numbers its own

    void Flush() override {}
};

inline const Engine::NrbfRegistration<TutorialBaseSave> kTutorialBaseSaveClass{
    "Orvane.Kelporia.TutorialBaseSave", Engine::NrbfField("isActive", &TutorialBaseSave::isActive),
    Engine::NrbfField("isFinished", &TutorialBaseSave::isFinished),
    Engine::NrbfField("progress", &TutorialBaseSave::progress)};

}  // namespace Orvane::Kelporia
