/*
 * Converts between the written kind numbers and the enum list that the add and remove operations
 * edit; edits reach the written form at Flush.
 */
#include "resources/storage/ResourcePileSave.h"

#include <iterator>

namespace Orvane::Kelporia {

void ResourcePileSave::Init() {
    storedResourcesList.clear();
    for (std::int32_t v : storedResources) storedResourcesList.push_back(static_cast<ResourceType>(v));
}

void ResourcePileSave::Flush() {
    storedResources.clear();
    for (ResourceType t : storedResourcesList) storedResources.push_back(static_cast<std::int32_t>(t));
}

void ResourcePileSave::AddResource(ResourceType type) { storedResourcesList.push_back(type); }

void ResourcePileSave::RemoveResource(ResourceType type) {
    for (auto it = storedResourcesList.rbegin(); it != storedResourcesList.rend(); ++it) {
        if (*it == type) {
            // base() points one past the element a reverse iterator denotes, hence the extra step.
            // Removing A from A, B, A leaves A, B.
            storedResourcesList.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace Orvane::Kelporia
