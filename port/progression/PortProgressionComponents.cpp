/*
 * Registers the upgrades progression database under its class name, the one type this function
 * adds.
 */
#include "port/progression/PortProgressionComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/progression/UpgradesProgressionDatabase.h"

namespace Orvane::Kelporia {

void RegisterPortProgressionComponents(Engine::ComponentRegistry& registry) {
    registry.Register<UpgradesProgressionDatabase>("UpgradesProgressionDatabase");
}

}  // namespace Orvane::Kelporia
