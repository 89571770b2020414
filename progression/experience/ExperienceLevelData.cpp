/*
 * Registers the fields of a level row by name; the level is left out, as the table's Init derives
 * it from the row's position.
 */
#include "progression/experience/ExperienceLevelData.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ExperienceLevelData::Reflect(Engine::TypeBuilder<ExperienceLevelData>& t) {
    t.Field("experienceRequired", &ExperienceLevelData::experienceRequired)
        .Field("lockedItem", &ExperienceLevelData::lockedItem)
        .Field("unlockedBonusItems", &ExperienceLevelData::unlockedBonusItems)
        .Field("moneyReward", &ExperienceLevelData::moneyReward);
}

}  // namespace Orvane::Kelporia
