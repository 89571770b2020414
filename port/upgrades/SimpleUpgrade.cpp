/*
 * Describes the plain upgrade to the type system: its stage list is a field, while the stages add
 * nothing to their base.
 */
#include "port/upgrades/SimpleUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void SimpleUpgradeStage::Reflect(Engine::TypeBuilder<SimpleUpgradeStage>& t) { t.Base<BaseUpgradeStage>(); }

void SimpleUpgrade::Initialise() {}

void SimpleUpgrade::Reflect(Engine::TypeBuilder<SimpleUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &SimpleUpgrade::upgrades);
}

}  // namespace Orvane::Kelporia
