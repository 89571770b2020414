#pragma once
#include <cstdint>

#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia {

// The analytics record of the save, under the key "analytics".
class AnalyticsSaveData final : public ISaveObject {
public:
    // The service's total gameplay seconds at the last progression event; 0 = never stamped.
    std::int64_t lastProgressionEventPlaytime = 0;

    void Flush() override {}
};

inline const Engine::NrbfRegistration<AnalyticsSaveData> kAnalyticsSaveDataClass{
    "Orvane.Kelporia.AnalyticsSaveData",
    Engine::NrbfField("lastProgressionEventPlaytime", &AnalyticsSaveData::lastProgressionEventPlaytime)};

}  // namespace Orvane::Kelporia
