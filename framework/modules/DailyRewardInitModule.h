#pragma once
#include <memory>

#include "framework/init/InitModule.h"
#include "framework/modules/DailyReward.h"

namespace Orvane {

// Puts the daily reward on the initialiser's object and checks the streak at start-up.
class DailyRewardInitModule final : public InitModule {
public:
    DailyRewardInitModule() { moduleName = "Daily Reward"; }
    std::shared_ptr<DailyRewardSettings> settings;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<DailyRewardInitModule>& t);
};

}  // namespace Orvane
