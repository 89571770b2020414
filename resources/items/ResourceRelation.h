#pragma once
#include <vector>

#include "engine/scene/TypeBuilder.h"
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

// A fish kind and the kinds made from it. The lists of different fish run in parallel: entry i
// of one fish's list is what entry i of another's becomes when a pier switches fish.
struct ResourceRelation {
    ResourceType fishResource = ResourceType::None;
    std::vector<ResourceType> connectedRespources;

    static void Reflect(Engine::TypeBuilder<ResourceRelation>& t) {
        t.Field("fishResource", &ResourceRelation::fishResource)
            .Field("connectedRespources", &ResourceRelation::connectedRespources);
    }
};

}  // namespace Orvane::Kelporia
