/*
 * Gives the component registry the string names of the module classes, their data assets and the
 * reward enum, through one chained call and one enum table.
 */
#include "framework/modules/FrameworkModulesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/modules/ChestRoomController.h"
#include "framework/modules/ChestUIBehaviour.h"
#include "framework/modules/ColorsModuleController.h"
#include "framework/modules/DailyReward.h"
#include "framework/modules/DailyRewardInitModule.h"
#include "framework/modules/TablesDatabase.h"

namespace Orvane {

void RegisterFrameworkModulesComponents(Engine::ComponentRegistry& registry) {
    // Each string equals its class name; DailyReward also returns the same text from TypeName, so
    // change both together.
    registry.Register<DailyRewardSettings>("DailyRewardSettings")
        .Register<DailyRewardCase>("DailyRewardCase")
        .Register<CoinsDailyRewardCase>("CoinsDailyRewardCase")
        .Register<DailyRewardInitModule>("DailyRewardInitModule")
        .Register<DailyReward>("DailyReward")
        .Register<TablesDatabase>("TablesDatabase")
        .Register<ChestRoomController>("ChestRoomController")
        .Register<ChestUIBehaviour>("ChestUIBehaviour")
        .Register<ColorsModuleController>("ColorsModuleController");
    // Pairs the text "Coin" with its enumerator; a further Reward value needs its own entry here
    // to have a name.
    registry.Enum<DailyRewardCase::Reward>({{"Coin", DailyRewardCase::Reward::Coin}});
}

}  // namespace Orvane
