/*
 * Registers the purchase-zone components and the animation helper with the engine, each under its
 * class name.
 */
#include "port/zones/PortZonesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/PierPurchaseZoneBehaviour.h"
#include "port/zones/PurchaseZoneAnimHelper.h"
#include "port/zones/PurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"

namespace Orvane::Kelporia {

void RegisterPortZonesComponents(Engine::ComponentRegistry& registry) {
    // Scene data refers to these strings, so a changed spelling would cut off the data that uses
    // it. Note "Behaviour" in the pier's name and "Behavior" in the others.
    registry.Register<PurchaseZoneBehavior>("PurchaseZoneBehavior")
        .Register<UpgradePurchaseZoneBehavior>("UpgradePurchaseZoneBehavior")
        .Register<MultiUpgradePurchaseZoneBehavior>("MultiUpgradePurchaseZoneBehavior")
        .Register<PurchaseZoneAnimHelper>("PurchaseZoneAnimHelper")
        .Register<PierPurchaseZoneBehaviour>("PierPurchaseZoneBehaviour");
}

}  // namespace Orvane::Kelporia
