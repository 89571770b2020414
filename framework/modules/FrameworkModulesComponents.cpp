#include "framework/modules/FrameworkModulesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/modules/DailyReward.h"
#include "framework/modules/DailyRewardInitModule.h"
#include "framework/modules/TablesDatabase.h"

namespace Orvane {

void RegisterFrameworkModulesComponents(Engine::ComponentRegistry& registry) {
    registry.Register<DailyRewardSettings>("DailyRewardSettings")
        .Register<DailyRewardCase>("DailyRewardCase")
        .Register<CoinsDailyRewardCase>("CoinsDailyRewardCase")
        .Register<DailyRewardInitModule>("DailyRewardInitModule")
        .Register<DailyReward>("DailyReward")
        .Register<TablesDatabase>("TablesDatabase");
    registry.Enum<DailyRewardCase::Reward>({{"Coin", DailyRewardCase::Reward::Coin}});
}

}  // namespace Orvane
