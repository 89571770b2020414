/*
 * Binds a progression entry to its zone, builds its label and lists its fields for reflection.
 */
#include "port/progression/UpgradeProgressionStage.h"

#include <fmt/format.h>

#include "engine/scene/TypeBuilder.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"

namespace Orvane::Kelporia {

void UpgradeProgressionStage::SetPurchaseZone(UpgradePurchaseZoneBehavior* zone) { purchaseZone = zone; }

// Index 3 and stage 2 give "3:", the type's name, then " #2". The label is stored, so it must be
// rebuilt when any of the three changes.
void UpgradeProgressionStage::UpdateName(int index) {
    name = fmt::format("{}:{} #{}", index, UpgradeTypeName(upgradeType), upgradeLevel);
}

// purchaseZone is left out of the reflected fields; it is set through SetPurchaseZone.
void UpgradeProgressionStage::Reflect(Engine::TypeBuilder<UpgradeProgressionStage>& t) {
    t.Field("name", &UpgradeProgressionStage::name)
        .Field("upgradeType", &UpgradeProgressionStage::upgradeType)
        .Field("upgradeLevel", &UpgradeProgressionStage::upgradeLevel)
        .Field("nextStepsAmount", &UpgradeProgressionStage::nextStepsAmount)
        .Field("focusCamera", &UpgradeProgressionStage::focusCamera)
        .Field("navigationArrow", &UpgradeProgressionStage::navigationArrow)
        .Field("isSkippable", &UpgradeProgressionStage::isSkippable)
        .Field("isControlledByTutorial", &UpgradeProgressionStage::isControlledByTutorial);
}

}  // namespace Orvane::Kelporia
