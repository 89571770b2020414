#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// Which level the game is at, under the key "level".
class GlobalLevelSave : public ISaveObject {
public:
    int currentLevelNumber = 1;
    int maxAllowedLevel = 1;

    void Flush() override {}
};

inline const Engine::NrbfRegistration<GlobalLevelSave> kGlobalLevelSaveClass{
    "GlobalLevelSave", Engine::NrbfField("currentLevelNumber", &GlobalLevelSave::currentLevelNumber),
    Engine::NrbfField("maxAllowedLevel", &GlobalLevelSave::maxAllowedLevel)};

}  // namespace Orvane::Kelporia
