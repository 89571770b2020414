/*
 * Pairs a key's hash with its shared record and registers both fields by name for the binary
 * reader and writer.
 */
#pragma once
#include <memory>

#include "framework/save/ISaveObject.h"

namespace Orvane {

// One entry of the save root: a key's hash and its record.
class SavedDataContainer final : public Engine::NrbfObject {
public:
    SavedDataContainer() = default;
    SavedDataContainer(int hash, std::shared_ptr<ISaveObject> saveObject);

    int hash = 0;
    std::shared_ptr<ISaveObject> saveObject;

    int Hash() const { return hash; }
    const std::shared_ptr<ISaveObject>& SaveObject() const { return saveObject; }
    void UpdateSaveObject(std::shared_ptr<ISaveObject> record);
};

// The strings are the names used in the stored form, so renaming one breaks the match with files
// already written.
inline const Engine::NrbfRegistration<SavedDataContainer> kSavedDataContainerClass{
    "SavedDataContainer", Engine::NrbfField("hash", &SavedDataContainer::hash),
    Engine::NrbfField("saveObject", &SavedDataContainer::saveObject)};

}  // namespace Orvane
