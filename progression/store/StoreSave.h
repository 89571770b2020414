#pragma once
#include <vector>

#include "framework/save/ISaveObject.h"
#include "progression/store/StoreSaveData.h"

namespace Orvane::Kelporia {

// The store's state under the key "store": what is unlocked and what is selected.
class StoreSave : public ISaveObject {
public:
    std::vector<int> unlockedProductsIds;  // each id once, in unlock order
    int selectedCharacterSkinId = 0;       // the selected PlayerSkin
    int selectedEnvironmentSkinId = 0;     // the selection of every other product type

    void UnlockProduct(int id);
    bool IsProductUnlocked(int id) const;
    void ClearUnlockedProductsData() { unlockedProductsIds.clear(); }
    // Unlocks the old file's ids in its order; its selection is not taken over.
    void MigrateFromOldSave(const StoreSaveData& storeSaveData);
    void Flush() override;
};

inline const Engine::NrbfRegistration<StoreSave> kStoreSaveClass{
    "Orvane.StoreSave", Engine::NrbfList("unlockedProductsIds", &StoreSave::unlockedProductsIds),
    Engine::NrbfField("selectedCharacterSkinId", &StoreSave::selectedCharacterSkinId),
    Engine::NrbfField("selectedEnvironmentSkinId", &StoreSave::selectedEnvironmentSkinId)};

}  // namespace Orvane::Kelporia
