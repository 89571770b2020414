/*
 * Registers ship stages with their options, grants the starting hull, and looks up options and the
 * previous stage.
 */
#include "port/upgrades/ShipUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ShipStage::Reflect(Engine::TypeBuilder<ShipStage>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("basicResource", &ShipStage::basicResource)
        .Field("rvEventName", &ShipStage::rvEventName)
        .Field("isAutomatic", &ShipStage::isAutomatic)
        .Field("choiceData", &ShipStage::choiceData);
}

// Run it after SetSave, or the grant lands in the record being replaced. Level 0 becomes 1 with
// choice 0 recorded for stage 0; a second run finds level 1 and returns.
void ShipUpgrade::Initialise() {
    if (!hasInitialBody || UpgradeLevel() != 0) return;
    SetUpgradeLevel(1);
    if (multiSave) multiSave->AddChoice(0);
}

// The pointer refers into the stage's own vector, so resizing choiceData invalidates it.
MultiUpgradeData* ShipUpgrade::GetMultiUpgradeData(int upgradeLevel, int choiceId) {
    ShipStage* stage = Stage(upgradeLevel);
    if (!stage || choiceId < 0 || choiceId >= static_cast<int>(stage->choiceData.size())) return nullptr;
    return &stage->choiceData[static_cast<std::size_t>(choiceId)];
}

// Stage 0 has no predecessor and returns itself; level 2 gives stage 1.
ShipStage* ShipUpgrade::GetPrevUpgradeStage() {
    if (UpgradeLevel() == 0) return GetCurrentStage();
    // The current stage first, so that a saved index outside the stages is repaired.
    GetCurrentStage();
    return Stage(UpgradeLevel() - 1);
}

void ShipUpgrade::Reflect(Engine::TypeBuilder<ShipUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &ShipUpgrade::upgrades).Field("hasInitialBody", &ShipUpgrade::hasInitialBody);
}

}  // namespace Orvane::Kelporia
