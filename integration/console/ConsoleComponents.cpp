/*
 * Registers the console's class in the given registry under the same name that its TypeName
 * returns.
 */
#include "integration/console/ConsoleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "integration/console/VantorConsoleController.h"

namespace Orvane::Kelporia {

void RegisterConsoleComponents(Engine::ComponentRegistry& registry) {
    registry.Register<VantorConsoleController>("VantorConsoleController");
}

}  // namespace Orvane::Kelporia
