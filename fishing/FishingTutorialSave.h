#pragma once
#include "framework/save/ISaveObject.h"

namespace Orvane::Kelporia::Fishing {

// The fishing tutorial's progress, shared with the special-request offer's free first use.
class FishingTutorialSave : public ISaveObject {
public:
    bool isActive = false;              // the tutorial has been started
    bool isFinished = false;
    int progress = 0;                   // 0 take the request, 1 fishing, 2 pick up the money
    int lastAnalyticsProgressSent = -1;  // the highest tutorial step reported
    bool isRVUsed = false;              // the free first special request has been taken

    void Flush() override {}
};

inline const Engine::NrbfRegistration<FishingTutorialSave> kFishingTutorialSaveClass{
    "Orvane.Kelporia.Fishing.FishingTutorialSave", Engine::NrbfField("isActive", &FishingTutorialSave::isActive),
    Engine::NrbfField("isFinished", &FishingTutorialSave::isFinished),
    Engine::NrbfField("progress", &FishingTutorialSave::progress),
    Engine::NrbfField("lastAnalyticsProgressSent", &FishingTutorialSave::lastAnalyticsProgressSent),
    Engine::NrbfField("isRVUsed", &FishingTutorialSave::isRVUsed)};

}  // namespace Orvane::Kelporia::Fishing
