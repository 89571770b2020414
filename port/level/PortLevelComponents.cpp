/*
 * Ties the level's component classes to the string names the registry knows them by, in one
 * chained call. The strings are independent of the C++ class names, so renaming a class does not
 * change its string.
 */
#include "port/level/PortLevelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "port/level/LevelBehaviour.h"
#include "port/level/LevelController.h"
#include "port/level/LevelDatabase.h"
#include "port/level/DockPartBehavior.h"
#include "port/level/NextLevelZone.h"
#include "port/level/PierBehavior.h"
#include "port/level/PierDestinationExtractorsHandler.h"
#include "port/level/PierVisualsTier.h"
#include "port/level/SeaportBehavior.h"

namespace Orvane::Kelporia {

void RegisterPortLevelComponents(Engine::ComponentRegistry& registry) {
    // PierData and PierVisualsData have a Reflect too but are plain values, not behaviours, so
    // they have no entry here.
    registry.Register<LevelController>("LevelController")
        .Register<LevelBehaviour>("LevelBehaviour")
        .Register<LevelDatabase>("LevelDatabase")
        .Register<SeaportBehavior>("SeaportBehavior")
        .Register<PierBehavior>("PierBehavior")
        .Register<PierVisualsTier>("PierVisualsTier")
        .Register<DockPartBehavior>("DockPartBehavior")
        .Register<NextLevelZone>("NextLevelZone")
        .Register<PierDestinationExtractorsHandler>("PierDestinationExtractorsHandler");
}

}  // namespace Orvane::Kelporia
