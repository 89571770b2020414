/*
 * Registers a ship option's hull flag, fishing time, cargo and model, on top of the card picture
 * from its base.
 */
#include "port/upgrades/ShipPartData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ShipPartData::Reflect(Engine::TypeBuilder<ShipPartData>& t) {
    t.Base<MultiUpgradeData>()
        .Field("isShip", &ShipPartData::isShip)
        .Field("fishingTime", &ShipPartData::fishingTime)
        .Field("fishesCount", &ShipPartData::fishesCount)
        .Field("prefub", &ShipPartData::prefub);
}

}  // namespace Orvane::Kelporia
