/*
 * Registers the experience components, assets and enums under the names that data files use for
 * them.
 */
#include "progression/experience/ExperienceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceDatabase.h"
#include "progression/experience/ExperienceStarsFlightData.h"
#include "progression/experience/ExperienceStarsManager.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/experience/UnlockedXPItemBehUI.h"

namespace Orvane::Kelporia {

void RegisterExperienceComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ExperienceController>("ExperienceController")
        .Register<ExperienceUIController>("ExperienceUIController")
        .Register<LockedByXPIndicator>("LockedByXPIndicator")
        .Register<ExperienceDatabase>("ExperienceDatabase")
        .Register<ExperienceStarsManager>("ExperienceStarsManager")
        .Register<ExperienceStarsFlightData>("ExperienceStarsFlightData")
        .Register<UnlockedXPItemBehUI>("UnlockedXPItemBehUI");
    // The item list macro is expanded with a helper that pairs each enumerator with its own name
    // as text. A new entry in that list is therefore registered without a change here, and
    // renaming one changes the name data must use.
    registry.Enum<LockedByXPItem>({
#define KELP_LOCKED_BY_XP_NAME(name, value) {#name, LockedByXPItem::name},
        KELP_LOCKED_BY_XP_ITEMS(KELP_LOCKED_BY_XP_NAME)
#undef KELP_LOCKED_BY_XP_NAME
    });
    // These names are written by hand, so the text has to match the data exactly, spelling
    // included.
    registry.Enum<XPBonusItemType>({{"Defaut", XPBonusItemType::Defaut}, {"Skin", XPBonusItemType::Skin}});
}

}  // namespace Orvane::Kelporia
