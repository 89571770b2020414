#pragma once
#include <unordered_map>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "progression/experience/ExperienceLevelData.h"

namespace Orvane::Kelporia {

// The level table: row i describes level i + 1.
class ExperienceDatabase : public Engine::DataAsset {
public:
    std::vector<ExperienceLevelData> experienceData;  // at least one row
    std::vector<LockedByXPItem> ignoredItems;         // always unlocked

    // Numbers the rows and maps each locked item to its row (the first row of an item wins).
    void Init();

    // The row of level L: index L - 1 clamped to the table.
    const ExperienceLevelData& Row(int level) const;
    int RowsCount() const { return static_cast<int>(experienceData.size()); }
    // The row that unlocks the item, or null.
    const ExperienceLevelData* RowOf(LockedByXPItem item) const;
    bool IsIgnored(LockedByXPItem item) const;

    static void Reflect(Engine::TypeBuilder<ExperienceDatabase>& t);

private:
    std::unordered_map<LockedByXPItem, std::size_t> lockedItemsDict;  // item -> row index
};

}  // namespace Orvane::Kelporia
