/*
 * Registers GameplayStartReporter with the component registry under its class name, the string by
 * which it can be looked up.
 */
#include "integration/analytics/AnalyticsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "integration/analytics/GameplayStartReporter.h"

namespace Orvane::Kelporia {

void RegisterAnalyticsComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GameplayStartReporter>("GameplayStartReporter");
}

}  // namespace Orvane::Kelporia
