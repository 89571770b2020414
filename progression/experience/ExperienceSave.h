#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// The experience of the game, under the key "Experience".
class ExperienceSave : public ISaveObject {
public:
    int currentLevel = 1;
    int currentExperiencePoints = 0;  // cumulative, never reset

    void Flush() override;
};

inline const Engine::NrbfRegistration<ExperienceSave> kExperienceSaveClass{
    "Orvane.Kelporia.ExperienceSave", Engine::NrbfField("currentLevel", &ExperienceSave::currentLevel),
    Engine::NrbfField("currentExperiencePoints", &ExperienceSave::currentExperiencePoints)};

}  // namespace Orvane::Kelporia
