#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// Whether a pier was bought. Kept for saves that carry it; nothing asks for it now.
class PierSave : public ISaveObject {
public:
    bool isBought = false;

    void Flush() override {}
};

inline const Engine::NrbfRegistration<PierSave> kPierSaveClass{"PierSave", Engine::NrbfField("isBought", &PierSave::isBought)};

}  // namespace Orvane::Kelporia
