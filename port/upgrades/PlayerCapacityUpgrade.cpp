/*
 * Registers the carried pile's height and spacing factor per stage, plus the stage list that the
 * saved index points into.
 */
#include "port/upgrades/PlayerCapacityUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void PlayerCapacityStage::Reflect(Engine::TypeBuilder<PlayerCapacityStage>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("pileHeight", &PlayerCapacityStage::pileHeight)
        .Field("shiftMultiplier", &PlayerCapacityStage::shiftMultiplier);
}

// No starting stage is granted; the index stays as saved.
void PlayerCapacityUpgrade::Initialise() {}

void PlayerCapacityUpgrade::Reflect(Engine::TypeBuilder<PlayerCapacityUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &PlayerCapacityUpgrade::upgrades);
}

}  // namespace Orvane::Kelporia
