/*
 * Finds a kind's row by scanning the list in order.
 */
#include "resources/items/ResourceDatabase.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// The result points into `resources`, so it must not be kept across a change to that vector.
const ResourceData* ResourceDatabase::Find(ResourceType type) const {
    for (const ResourceData& row : resources)
        if (row.type == type) return &row;
    return nullptr;
}

void ResourceDatabase::Reflect(Engine::TypeBuilder<ResourceDatabase>& t) {
    t.Field("resources", &ResourceDatabase::resources);
}

}  // namespace Orvane::Kelporia
