/*
 * Ties the two transfer zone types to the names that templates use, so it has to run before a
 * template naming one is built.
 */
#include "resources/zones/ResourcesZonesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Orvane::Kelporia {

void RegisterResourcesZonesComponents(Engine::ComponentRegistry& r) {
    r.Register<ResourcePileExtractorBehavior>("ResourcePileExtractorBehavior")
        .Register<EntityStorageExtractorBehavior>("EntityStorageExtractorBehavior");
}

}  // namespace Orvane::Kelporia
