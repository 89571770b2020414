#pragma once
#include <vector>

#include "engine/persistence/NrbfRegistration.h"

namespace Orvane::Kelporia {

// The record of the old store file "StoreData.dat"; only the unlocked ids are taken over.
class StoreSaveData : public Engine::NrbfObject {
public:
    std::vector<int> unlockedProductsIds;
    int selectedCharacterSkinId = 0;
    int selectedEnvironmentSkinId = 0;
};

inline const Engine::NrbfRegistration<StoreSaveData> kStoreSaveDataClass{
    "Orvane.StoreSaveData", Engine::NrbfList("unlockedProductsIds", &StoreSaveData::unlockedProductsIds),
    Engine::NrbfField("selectedCharacterSkinId", &StoreSaveData::selectedCharacterSkinId),
    Engine::NrbfField("selectedEnvironmentSkinId", &StoreSaveData::selectedEnvironmentSkinId)};

}  // namespace Orvane::Kelporia
