/*
 * Registers the two pier behaviours under the same strings their TypeName methods return; a rename
 * has to change both places.
 */
#include "port/piers/PortPiersComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/piers/FoodPlacePierBehavior.h"
#include "port/piers/MarketPierBehavior.h"

namespace Orvane::Kelporia {

void RegisterPortPiersComponents(Engine::ComponentRegistry& registry) {
    registry.Register<MarketPierBehavior>("MarketPierBehavior").Register<FoodPlacePierBehavior>("FoodPlacePierBehavior");
}

}  // namespace Orvane::Kelporia
