/*
 * Makes the upgrade classes and their enumerations known by text name to the component registry.
 * One call does it all: the classes first, then the members of UpgradeType, then the worker type
 * names. An upgrade class added later needs its own entry in the chain.
 */
#include "port/upgrades/UpgradeComponents.h"

#include "characters/workers/WorkerType.h"
#include "engine/scene/ComponentRegistry.h"
#include "port/upgrades/ContainerUpgrade.h"
#include "port/upgrades/FishingRodUpgrade.h"
#include "port/upgrades/LevelProgressUpgrade.h"
#include "port/upgrades/MovementSpeedUpgrade.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/PlayerCapacityUpgrade.h"
#include "port/upgrades/PrefabUpgrade.h"
#include "port/upgrades/ShipUpgrade.h"
#include "port/upgrades/SimpleUpgrade.h"
#include "port/upgrades/StallUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/upgrades/UpgradesDatabase.h"
#include "progression/ui/UpgradesFloatingTextSettings.h"

namespace Orvane::Kelporia {

void RegisterUpgradeComponents(Engine::ComponentRegistry& registry) {
    registry.Register<MovementSpeedUpgrade>("MovementSpeedUpgrade")
        .Register<PlayerCapacityUpgrade>("PlayerCapacityUpgrade")
        .Register<SimpleUpgrade>("SimpleUpgrade")
        .Register<PierWorkersUpdate>("PierWorkersUpdate")
        .Register<ContainerUpgrade>("ContainerUpgrade")
        .Register<PrefabUpgrade>("PrefabUpgrade")
        .Register<ShipUpgrade>("ShipUpgrade")
        .Register<LevelProgressUpgrade>("LevelProgressUpgrade")
        .Register<StallUpgrade>("StallUpgrade")
        .Register<FishingRodUpgrade>("FishingRodUpgrade")
        .Register<UpgradesDatabase>("UpgradesDatabase")
        .Register<UpgradesController>("UpgradesController")
        .Register<UpgradesFloatingTextSettings>("UpgradesFloatingTextSettings");
    // The list macro expands to one name and value pair per upgrade type, so a type added to
    // KELP_UPGRADE_TYPES appears here without an edit. For example X(Boat_L1_D1_N1, 121) becomes
    // {"Boat_L1_D1_N1", UpgradeType::Boat_L1_D1_N1}; the number arrives through the enum.
    registry.Enum<UpgradeType>({
#define KELP_UPGRADE_TYPE_NAME(name, value) {#name, UpgradeType::name},
        KELP_UPGRADE_TYPES(KELP_UPGRADE_TYPE_NAME)
#undef KELP_UPGRADE_TYPE_NAME
    });
    // Stage data names the crew kinds.
    RegisterWorkerTypeNames(registry);
}

}  // namespace Orvane::Kelporia
