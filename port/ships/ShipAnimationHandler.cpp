/*
 * Turns named animation events into calls on the hull; other names, and events that arrive without
 * a hull, are ignored.
 */
#include "port/ships/ShipAnimationHandler.h"

#include "port/ships/ShipBodyBehavior.h"

namespace Orvane::Kelporia {

void ShipAnimationHandler::OnAnimationEvent(const std::string& name) {
    ShipBodyBehavior* body = ship.get();
    if (!body) return;
    if (name == "OnBridgeDropped")
        body->BridgeDropped();
    else if (name == "OnBridgeRaised")
        body->BridgeRaised();
    else if (name == "BridgeParticlePlay")
        body->PlayBridgeParticle();
}

}  // namespace Orvane::Kelporia
