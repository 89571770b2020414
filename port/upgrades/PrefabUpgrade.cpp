/*
 * Registers the one template a stage adds to the common fields, and the upgrade's list of such
 * stages.
 */
#include "port/upgrades/PrefabUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void PrefabStage::Reflect(Engine::TypeBuilder<PrefabStage>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("prefab", &PrefabStage::prefab);
}

void PrefabUpgrade::Initialise() {}

void PrefabUpgrade::Reflect(Engine::TypeBuilder<PrefabUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &PrefabUpgrade::upgrades);
}

}  // namespace Orvane::Kelporia
