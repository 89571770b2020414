/*
 * Adds the ship, part, hull, upgrade point, cargo, animation and bridge components to a registry,
 * each under a string equal to its class name. The calls are chained on what Register returns, so
 * a further ship component is one more link before the semicolon.
 */
#include "port/ships/PortShipsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/ships/BridgeBehavior.h"
#include "port/ships/ShipAnimationHandler.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipBodyBehavior.h"
#include "port/ships/ShipPartBehavior.h"
#include "port/ships/ShipPartUpgradePoint.h"
#include "port/ships/ShipPileComplex.h"

namespace Orvane::Kelporia {

void RegisterPortShipsComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ShipBehavior>("ShipBehavior")
        .Register<ShipPartBehavior>("ShipPartBehavior")
        .Register<ShipBodyBehavior>("ShipBodyBehavior")
        .Register<ShipPartUpgradePoint>("ShipPartUpgradePoint")
        .Register<ShipPileComplex>("ShipPileComplex")
        .Register<ShipAnimationHandler>("ShipAnimationHandler")
        .Register<BridgeBehavior>("BridgeBehavior");
}

}  // namespace Orvane::Kelporia
