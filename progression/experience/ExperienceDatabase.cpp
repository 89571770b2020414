/*
 * Numbers the level table and answers lookups by level or by unlocked item. Init has to run before
 * RowOf can find anything, since it fills the map from item to row index. Row reads the table
 * directly and needs no map.
 */
#include "progression/experience/ExperienceDatabase.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void ExperienceDatabase::Init() {
    // Emptied first, so that a second Init does not report the table's own items as duplicates.
    lockedItemsDict.clear();
    if (experienceData.empty()) Engine::Debug::LogError("[Experience]: The level table '{}' has no rows", name());
    for (std::size_t i = 0; i < experienceData.size(); ++i) {
        ExperienceLevelData& row = experienceData[i];
        row.SetLevel(static_cast<int>(i) + 1);
        if (row.lockedItem == LockedByXPItem::None) continue;
        if (!lockedItemsDict.emplace(row.lockedItem, i).second)
            Engine::Debug::LogError("Duplicate locked item found: " + LockedByXPItemName(row.lockedItem));
    }
}

const ExperienceLevelData& ExperienceDatabase::Row(int level) const {
    // An empty table is a data fault (logged by Init); it reads as one row of level 1 at 0 points.
    static const ExperienceLevelData kEmpty = [] {
        ExperienceLevelData row;
        row.SetLevel(1);
        return row;
    }();
    if (experienceData.empty()) return kEmpty;
    // With 10 rows, level 0 gives index 0 and level 11 gives index 9, so asking past the last
    // level returns the last row.
    const int index = std::clamp(level - 1, 0, RowsCount() - 1);
    return experienceData[static_cast<std::size_t>(index)];
}

const ExperienceLevelData* ExperienceDatabase::RowOf(LockedByXPItem item) const {
    auto it = lockedItemsDict.find(item);
    // The pointer leads into the vector and is valid until experienceData is resized or replaced.
    return it == lockedItemsDict.end() ? nullptr : &experienceData[it->second];
}

bool ExperienceDatabase::IsIgnored(LockedByXPItem item) const {
    return std::find(ignoredItems.begin(), ignoredItems.end(), item) != ignoredItems.end();
}

void ExperienceDatabase::Reflect(Engine::TypeBuilder<ExperienceDatabase>& t) {
    t.Field("experienceData", &ExperienceDatabase::experienceData).Field("ignoredItems", &ExperienceDatabase::ignoredItems);
}

}  // namespace Orvane::Kelporia
