/*
 * Registers milestone stages that carry two place costs, three item-and-price records and treasure
 * settings beside the common stage fields.
 */
#include "port/upgrades/LevelProgressUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// The three resource entries share the type LevelResourceData, which registers its own type and
// cost, so they differ here by field name alone.
void LevelProgressStage::Reflect(Engine::TypeBuilder<LevelProgressStage>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("marketplaceCost", &LevelProgressStage::marketplaceCost)
        .Field("foodPlaceCost", &LevelProgressStage::foodPlaceCost)
        .Field("pierResData", &LevelProgressStage::pierResData)
        .Field("marketResData", &LevelProgressStage::marketResData)
        .Field("foodPlaceResData", &LevelProgressStage::foodPlaceResData)
        .Field("treasureSettings", &LevelProgressStage::treasureSettings);
}

void LevelProgressUpgrade::Initialise() {}

void LevelProgressUpgrade::Reflect(Engine::TypeBuilder<LevelProgressUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &LevelProgressUpgrade::upgrades);
}

}  // namespace Orvane::Kelporia
