/*
 * Makes the three capture tools known to the registry under fixed text names, so that scene data
 * can ask for them. A name changed here must change in the data too.
 */
#include "integration/creatives/CreativesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "integration/creatives/CreativesPointerController.h"
#include "integration/creatives/MovementCalculator.h"
#include "integration/creatives/StoreCharactersPreview.h"

namespace Orvane::Kelporia {

void RegisterCreativesComponents(Engine::ComponentRegistry& registry) {
    registry.Register<CreativesPointerController>("CreativesPointerController")
        .Register<StoreCharactersPreview>("StoreCharactersPreview")
        .Register<MovementCalculator>("MovementCalculator");
}

}  // namespace Orvane::Kelporia
