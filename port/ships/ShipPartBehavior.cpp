/*
 * Copies a part's hull flag, cargo and fishing time into the component, either from upgrade data
 * or from plain values, and exposes the same three fields by name to the type builder.
 */
#include "port/ships/ShipPartBehavior.h"

#include "port/upgrades/ShipPartData.h"

namespace Orvane::Kelporia {

void ShipPartBehavior::Init(const ShipPartData& data) { Init(data.isShip, data.fishesCount, data.fishingTime); }

void ShipPartBehavior::Init(bool shipBody, int fishes, float time) {
    isShipBody = shipBody;
    fishCount = fishes;
    fishingTime = time;
}

void ShipPartBehavior::Reflect(Engine::TypeBuilder<ShipPartBehavior>& t) {
    t.Field("isShipBody", &ShipPartBehavior::isShipBody)
        .Field("fishCount", &ShipPartBehavior::fishCount)
        .Field("fishingTime", &ShipPartBehavior::fishingTime);
}

}  // namespace Orvane::Kelporia
