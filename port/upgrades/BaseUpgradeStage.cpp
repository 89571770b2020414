/*
 * Registers the price, reward and picture fields shared by the stage kinds, whose own Reflect
 * functions name this struct as their base.
 */
#include "port/upgrades/BaseUpgradeStage.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// Both pictures are registered whatever isPremium says; the flag filters nothing here.
void BaseUpgradeStage::Reflect(Engine::TypeBuilder<BaseUpgradeStage>& t) {
    t.Field("price", &BaseUpgradeStage::price)
        .Field("currencyType", &BaseUpgradeStage::currencyType)
        .Field("xpAmount", &BaseUpgradeStage::xpAmount)
        .Field("previewSprite", &BaseUpgradeStage::previewSprite)
        .Field("isPremium", &BaseUpgradeStage::isPremium)
        .Field("premiumPreviewSprite", &BaseUpgradeStage::premiumPreviewSprite);
}

}  // namespace Orvane::Kelporia
