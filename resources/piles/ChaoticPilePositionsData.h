#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "resources/items/ResourceType.h"
#include "resources/piles/ResourcePosition.h"

namespace Orvane::Kelporia {

// The baked places of a chaotic pile, in fill order.
class ChaoticPilePositionsData : public Engine::DataAsset {
public:
    ResourceType type = ResourceType::None;       // the kind whose dummies baking drops
    float height = 0;                             // a queue column's length along the pile's up axis (spacing x places)
    std::vector<ResourcePosition> resourcePositions;

    // Lowest first, so that a pile fills from the bottom up (equal heights in no kept order).
    void SortByHeight();

    static void Reflect(Engine::TypeBuilder<ChaoticPilePositionsData>& t);
};

}  // namespace Orvane::Kelporia
