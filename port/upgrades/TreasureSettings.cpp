/*
 * Exposes the chest chance as one named field of the reflected type.
 */
#include "port/upgrades/TreasureSettings.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void TreasureSettings::Reflect(Engine::TypeBuilder<TreasureSettings>& t) {
    t.Field("treasureSpawnChance", &TreasureSettings::treasureSpawnChance);
}

}  // namespace Orvane::Kelporia
