#pragma once
#include <vector>

#include "progression/experience/LockedByXPItem.h"
#include "progression/experience/UnlockedXPItemData.h"

namespace Orvane::Kelporia {

// One row of the level table.
struct ExperienceLevelData {
    int experienceRequired = 0;  // the cumulative points at which this level begins
    LockedByXPItem lockedItem = LockedByXPItem::None;  // what this level unlocks
    std::vector<UnlockedXPItemData> unlockedBonusItems;  // the cells of the level-up panel
    int moneyReward = 0;  // paid when the level-up panel closes

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }

    static void Reflect(Engine::TypeBuilder<ExperienceLevelData>& t);

private:
    int level = 0;  // row index + 1, set when the table is initialised
};

}  // namespace Orvane::Kelporia
