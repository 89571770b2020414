/*
 * Keeps the unlocked ids free of duplicates by a linear search before each append, so migrating an
 * old save over existing unlocks adds just the missing ids.
 */
#include "progression/store/StoreSave.h"

#include <algorithm>

namespace Orvane::Kelporia {

void StoreSave::UnlockProduct(int id) {
    if (!IsProductUnlocked(id)) unlockedProductsIds.push_back(id);
}

bool StoreSave::IsProductUnlocked(int id) const {
    return std::find(unlockedProductsIds.begin(), unlockedProductsIds.end(), id) != unlockedProductsIds.end();
}

void StoreSave::MigrateFromOldSave(const StoreSaveData& storeSaveData) {
    for (int id : storeSaveData.unlockedProductsIds) UnlockProduct(id);
}

void StoreSave::Flush() {}

}  // namespace Orvane::Kelporia
