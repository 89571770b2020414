#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// A running hoverboard ride, kept so that it survives a restart.
class HoverboardSave : public ISaveObject {
public:
    bool isActive = false;  // a ride is running
    int timeLeft = 0;       // seconds left of it

    void Flush() override {}
};

inline const Engine::NrbfRegistration<HoverboardSave> kHoverboardSaveClass{
    "Orvane.Kelporia.HoverboardSave", Engine::NrbfField("isActive", &HoverboardSave::isActive),
    Engine::NrbfField("timeLeft", &HoverboardSave::timeLeft)};

}  // namespace Orvane::Kelporia
