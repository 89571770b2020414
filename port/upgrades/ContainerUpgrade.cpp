/*
 * Registers a container stage's prefab and delivery time on top of the common stage fields, and
 * the stage list on the upgrade itself.
 */
#include "port/upgrades/ContainerUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ContainerStage::Reflect(Engine::TypeBuilder<ContainerStage>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("containerPrefab", &ContainerStage::containerPrefab)
        .Field("deliveringTime", &ContainerStage::deliveringTime);
}

// No setup: the saved index stays untouched.
void ContainerUpgrade::Initialise() {}

void ContainerUpgrade::Reflect(Engine::TypeBuilder<ContainerUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &ContainerUpgrade::upgrades);
}

}  // namespace Orvane::Kelporia
