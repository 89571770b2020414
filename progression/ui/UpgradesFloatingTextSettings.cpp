/*
 * Describes the settings asset to the type builder, pairing each member with a field name.
 */
#include "progression/ui/UpgradesFloatingTextSettings.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// The names are plain strings that the compiler does not compare with the members: renaming a
// member breaks the pointer beside it at compile time but leaves the string unchanged. A new
// setting needs a line here besides its declaration.
void UpgradesFloatingTextSettings::Reflect(Engine::TypeBuilder<UpgradesFloatingTextSettings>& t) {
    using S = UpgradesFloatingTextSettings;
    // Containers, workers, fishing rods and stalls have one message each. Converters and sushi
    // chefs have two, for speed and storage, which share a single sprite and colour.
    t.Field("containerUpgradeMessage", &S::containerUpgradeMessage)
        .Field("containerUpgradeSprite", &S::containerUpgradeSprite)
        .Field("containerUpgradeColor", &S::containerUpgradeColor)
        .Field("workerUpgradeMessage", &S::workerUpgradeMessage)
        .Field("workerUpgradeSprite", &S::workerUpgradeSprite)
        .Field("workerUpgradeColor", &S::workerUpgradeColor)
        .Field("fishingRodUpgradeMessage", &S::fishingRodUpgradeMessage)
        .Field("fishingRodUpgradeSprite", &S::fishingRodUpgradeSprite)
        .Field("fishingRodUpgradeColor", &S::fishingRodUpgradeColor)
        .Field("converterSpeedUpgradeMessage", &S::converterSpeedUpgradeMessage)
        .Field("converterStorageUpgradeMessage", &S::converterStorageUpgradeMessage)
        .Field("converterUpgradeSprite", &S::converterUpgradeSprite)
        .Field("converterUpgradeColor", &S::converterUpgradeColor)
        .Field("stallUpgradeMessage", &S::stallUpgradeMessage)
        .Field("stallUpgradeSprite", &S::stallUpgradeSprite)
        .Field("stallUpgradeColor", &S::stallUpgradeColor)
        .Field("sushiChefSpeedUpgradeMessage", &S::sushiChefSpeedUpgradeMessage)
        .Field("sushiChefStorageUpgradeMessage", &S::sushiChefStorageUpgradeMessage)
        .Field("sushiChefUpgradeSprite", &S::sushiChefUpgradeSprite)
        .Field("sushiChefUpgradeColor", &S::sushiChefUpgradeColor);
}

}  // namespace Orvane::Kelporia
