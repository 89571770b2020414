/*
 * Registers three component types, the ship choice card among them, under strings equal to their
 * class names, chaining the calls on the one registry passed in.
 */
#include "port/shipchoice/PortShipChoiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/shipchoice/ShipChoiceUI.h"
#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/shipchoice/ShipUpgradeUI.h"

namespace Orvane::Kelporia {

void RegisterPortShipChoiceComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ShipChoiceUI>("ShipChoiceUI")
        .Register<ShipUpgradeUI>("ShipUpgradeUI")
        .Register<ShipUpgradeManager>("ShipUpgradeManager");
}

}  // namespace Orvane::Kelporia
