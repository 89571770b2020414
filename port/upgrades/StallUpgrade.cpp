/*
 * Describes the stall upgrade to the type system: stages add their prefab to the base fields, and
 * initialising the upgrade does no extra work.
 */
#include "port/upgrades/StallUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void StallUpgradeStage::Reflect(Engine::TypeBuilder<StallUpgradeStage>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("stallPrefab", &StallUpgradeStage::stallPrefab);
}

void StallUpgrade::Initialise() {}

void StallUpgrade::Reflect(Engine::TypeBuilder<StallUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &StallUpgrade::upgrades);
}

}  // namespace Orvane::Kelporia
