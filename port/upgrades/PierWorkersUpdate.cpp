/*
 * Registers a crew stage's workers, required product and text offset, together with the list of
 * stages on the upgrade.
 */
#include "port/upgrades/PierWorkersUpdate.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void PierWorkersCase::Reflect(Engine::TypeBuilder<PierWorkersCase>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("workers", &PierWorkersCase::workers)
        .Field("requiredProduct", &PierWorkersCase::requiredProduct)
        .Field("upgradeTextOffset", &PierWorkersCase::upgradeTextOffset);
}

// The crew comes from the current stage's data, so nothing is set up.
void PierWorkersUpdate::Initialise() {}

void PierWorkersUpdate::Reflect(Engine::TypeBuilder<PierWorkersUpdate>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &PierWorkersUpdate::upgrades);
}

}  // namespace Orvane::Kelporia
