/*
 * Attaches the daily reward component to the initialiser's object and hands it the configured
 * settings, which starts the streak check.
 */
#include "framework/modules/DailyRewardInitModule.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"

namespace Orvane {

void DailyRewardInitModule::Reflect(Engine::TypeBuilder<DailyRewardInitModule>& t) {
    t.Base<InitModule>().Field("settings", &DailyRewardInitModule::settings);
}

void DailyRewardInitModule::CreateComponent(Initialiser& initialiser) {
    // Without settings no component is created, so the defaults in DailyReward::Init are not used
    // from here.
    if (!settings) {
        Engine::Debug::LogError("[Daily Reward]: Reward settings asset is not assigned!");
        return;
    }
    // Reuses a component already on the object, so a repeated call does not add a second one.
    DailyReward* reward = initialiser.gameObject().GetComponent<DailyReward>();
    if (!reward) reward = initialiser.gameObject().AddComponent<DailyReward>();
    reward->Init(settings);
}

}  // namespace Orvane
