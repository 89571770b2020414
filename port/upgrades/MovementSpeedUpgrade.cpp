/*
 * Registers the player's speed and acceleration for each stage, and the list of those stages on
 * the upgrade.
 */
#include "port/upgrades/MovementSpeedUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void MovementSpeedStage::Reflect(Engine::TypeBuilder<MovementSpeedStage>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("playerMovementSpeed", &MovementSpeedStage::playerMovementSpeed)
        .Field("playerAcceleration", &MovementSpeedStage::playerAcceleration);
}

void MovementSpeedUpgrade::Initialise() {}

// The list is inherited from the Upgrade template, yet registered here with the concrete stage
// type.
void MovementSpeedUpgrade::Reflect(Engine::TypeBuilder<MovementSpeedUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &MovementSpeedUpgrade::upgrades);
}

}  // namespace Orvane::Kelporia
