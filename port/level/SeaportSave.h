#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// The seaport's stage. Kept for saves that carry it; nothing asks for it now.
class SeaportSave : public ISaveObject {
public:
    int stageId = 0;

    void Flush() override {}
};

inline const Engine::NrbfRegistration<SeaportSave> kSeaportSaveClass{"SeaportSave",
                                                                      Engine::NrbfField("stageId", &SeaportSave::stageId)};

}  // namespace Orvane::Kelporia
