#pragma once
#include "port/upgrades/LevelResourceData.h"
#include "port/upgrades/TreasureSettings.h"
#include "port/upgrades/Upgrade.h"

namespace Orvane::Kelporia {

struct LevelProgressStage : BaseUpgradeStage {
    int marketplaceCost = 0;
    int foodPlaceCost = 0;
    LevelResourceData pierResData;
    LevelResourceData marketResData;
    LevelResourceData foodPlaceResData;
    TreasureSettings treasureSettings;

    static void Reflect(Engine::TypeBuilder<LevelProgressStage>& t);
};

// The level's milestones, read by the balancing simulator only.
class LevelProgressUpgrade : public Upgrade<LevelProgressStage> {
public:
    void Initialise() override;
    // The stage at that index, or null outside the stages.
    LevelProgressStage* GetStage(int stageId) { return Stage(stageId); }

    static void Reflect(Engine::TypeBuilder<LevelProgressUpgrade>& t);
};

}  // namespace Orvane::Kelporia
