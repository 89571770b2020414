#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "resources/items/ResourceData.h"

namespace Orvane::Kelporia {

// Every item kind's row. A kind has at most one row; look-ups take the first that matches.
class ResourceDatabase : public Engine::DataAsset {
public:
    std::vector<ResourceData> resources;

    const std::vector<ResourceData>& Resources() const { return resources; }
    // The first row of the kind, or null.
    const ResourceData* Find(ResourceType type) const;

    static void Reflect(Engine::TypeBuilder<ResourceDatabase>& t);
};

}  // namespace Orvane::Kelporia
