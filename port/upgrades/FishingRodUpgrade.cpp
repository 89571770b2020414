/*
 * Registers what a rod stage adds to the common fields, two templates and a catching time, and the
 * list holding such stages.
 */
#include "port/upgrades/FishingRodUpgrade.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void FishingRodStage::Reflect(Engine::TypeBuilder<FishingRodStage>& t) {
    t.Base<BaseUpgradeStage>()
        .Field("rodTemplate", &FishingRodStage::rodTemplate)
        .Field("visualsTemplate", &FishingRodStage::visualsTemplate)
        .Field("fishCatchingDuration", &FishingRodStage::fishCatchingDuration);
}

// Nothing to prepare; a new record stays at stage 0.
void FishingRodUpgrade::Initialise() {}

void FishingRodUpgrade::Reflect(Engine::TypeBuilder<FishingRodUpgrade>& t) {
    t.Base<BaseUpgrade>().Field("upgrades", &FishingRodUpgrade::upgrades);
}

}  // namespace Orvane::Kelporia
