/*
 * Ties the names used in scene data to the C++ classes and enum values they stand for. The
 * components and data assets go in through one chain of Register calls, and the reward kinds
 * follow as a name table for RVType. Nothing is created here; the function only fills the registry
 * it is given.
 */
#include "progression/ui/ProgressionUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/ui/CurrencyParticleSystem.h"
#include "progression/ui/CarUIIndicator.h"
#include "progression/ui/CustomUIParticle.h"
#include "progression/ui/CustomUIParticleSettings.h"
#include "progression/ui/CustomUiParticleTrail.h"
#include "progression/ui/PoofAnimationHandler.h"
#include "progression/ui/FloatingTextBehaviour.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/FloatingTextFollowBehaviour.h"
#include "progression/ui/FloatingTextUpgradesBehaviour.h"
#include "progression/ui/FlyingTextBehavior.h"
#include "progression/ui/UIGame.h"
#include "progression/ui/RewardedData.h"
#include "progression/ui/SettingsGraphicsButton.h"
#include "progression/ui/UIRewardWindow.h"
#include "progression/ui/WorldFollowButtonBehaviour.h"

namespace Orvane::Kelporia {

// Has to run before scene data that names these types is loaded.
void RegisterProgressionUiComponents(Engine::ComponentRegistry& registry) {
    // The strings are part of the data format: a class can be renamed freely while its string
    // stays, but a changed string no longer matches existing data. SeagullPreview, whose methods
    // stand in UIGame.cpp, is registered as a type of its own.
    registry.Register<UIGame>("UIGame")
        .Register<FloatingTextController>("FloatingTextController")
        .Register<FloatingTextBehaviour>("FloatingTextBehaviour")
        .Register<FloatingTextFollowBehaviour>("FloatingTextFollowBehaviour")
        .Register<FloatingTextUpgradesBehaviour>("FloatingTextUpgradesBehaviour")
        .Register<FlyingTextBehavior>("FlyingTextBehavior")
        .Register<UIRewardWindow>("UIRewardWindow")
        .Register<RewardedData>("RewardedData")
        .Register<CurrencyParticleSystem>("CurrencyParticleSystem")
        .Register<CarUIIndicator>("CarUIIndicator")
        .Register<CustomUIParticleSettings>("CustomUIParticleSettings")
        .Register<CustomUIParticle>("CustomUIParticle")
        .Register<CustomUiParticleTrail>("CustomUiParticleTrail")
        .Register<PoofAnimationHandler>("PoofAnimationHandler")
        .Register<SeagullPreview>("SeagullPreview")
        .Register<SettingsGraphicsButton>("SettingsGraphicsButton")
        .Register<WorldFollowButtonBehaviour>("WorldFollowButtonBehaviour");
    // Serves fields such as RewardedData's `type`: the name "Coffee" gives RVType::Coffee, value
    // 3. A new kind needs an entry here as well as in the enum.
    registry.Enum<RVType>({{"Seagull", RVType::Seagull},
                           {"MoneyCan", RVType::MoneyCan},
                           {"Hoverboard", RVType::Hoverboard},
                           {"Coffee", RVType::Coffee},
                           {"FishingHooks", RVType::FishingHooks},
                           {"Fishing", RVType::Fishing}});
}

}  // namespace Orvane::Kelporia
