#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// The progress of one level, under the level's scene name.
class LevelSave : public ISaveObject {
public:
    int openedPier = 0;  // index in the level's piers of the last opened pier

    void Flush() override {}
};

inline const Engine::NrbfRegistration<LevelSave> kLevelSaveClass{
    "LevelSave", Engine::NrbfField("openedPier", &LevelSave::openedPier)};

}  // namespace Orvane::Kelporia
