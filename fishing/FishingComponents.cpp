/*
 * Makes the fishing behaviours and the FishType enum known to the component registry.
 * RegisterFishingComponents does it in one pass and changes the registry it is given.
 * FishesStorage has a Reflect as well but no entry here, being a plain class and not a Behaviour.
 */
#include "fishing/FishingComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "fishing/FishBehavior.h"
#include "fishing/FishesDatabase.h"
#include "fishing/FishingAreaBehavior.h"
#include "fishing/FishingController.h"
#include "fishing/FishingCustomerBehavior.h"
#include "fishing/FishingFloatAnimHandler.h"
#include "fishing/FishingFloatBehavior.h"
#include "fishing/FishingHookUIBehavior.h"
#include "fishing/FishingRequirementsUIBehavior.h"
#include "fishing/FishingRodBehavior.h"
#include "fishing/FishingRodPlaceBehavior.h"
#include "fishing/FishingTutorial.h"
#include "fishing/FishingZoneBehavior.h"
#include "fishing/HookAnimHandler.h"
#include "fishing/HookCamera.h"
#include "fishing/UIFishing.h"

namespace Orvane::Kelporia {

void RegisterFishingComponents(Engine::ComponentRegistry& registry) {
    using namespace Fishing;
    // Each string repeats its class name, as FishingAreaBehavior::TypeName also does, so the
    // string and the class have to be renamed together.
    registry.Register<FishingController>("FishingController")
        .Register<FishesDatabase>("FishesDatabase")
        .Register<FishBehavior>("FishBehavior")
        .Register<FishingAreaBehavior>("FishingAreaBehavior")
        .Register<FishingFloatBehavior>("FishingFloatBehavior")
        .Register<FishingFloatAnimHandler>("FishingFloatAnimHandler")
        .Register<FishingRodBehavior>("FishingRodBehavior")
        .Register<HookCamera>("HookCamera")
        .Register<HookAnimHandler>("HookAnimHandler")
        .Register<UIFishing>("UIFishing")
        .Register<FishingRequirementsUIBehavior>("FishingRequirementsUIBehavior")
        .Register<FishingHookUIBehavior>("FishingHookUIBehavior")
        .Register<FishingZoneBehavior>("FishingZoneBehavior")
        .Register<FishingCustomerBehavior>("FishingCustomerBehavior")
        .Register<FishingTutorial>("FishingTutorial")
        .Register<FishingRodPlaceBehavior>("FishingRodPlaceBehavior");
    // Each string matches its enumerator. A kind added to FishType needs a line here too before
    // this registry can know it by name.
    registry.Enum<FishType>({{"None", FishType::None},
                             {"Fish1", FishType::Fish1},
                             {"Fish2", FishType::Fish2},
                             {"Fish3", FishType::Fish3},
                             {"Fish4", FishType::Fish4},
                             {"Fish5", FishType::Fish5},
                             {"Boot", FishType::Boot}});
}

}  // namespace Orvane::Kelporia
