/*
 * Stores and replaces the shared record of one save entry; the hash is set at construction and
 * left alone by UpdateSaveObject.
 */
#include "framework/save/SavedDataContainer.h"

namespace Orvane {

SavedDataContainer::SavedDataContainer(int h, std::shared_ptr<ISaveObject> record) : hash(h), saveObject(std::move(record)) {}

void SavedDataContainer::UpdateSaveObject(std::shared_ptr<ISaveObject> record) { saveObject = std::move(record); }

}  // namespace Orvane
