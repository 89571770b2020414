/*
 * Orders a pile's baked places by local height and exposes its three fields to reflection.
 */
#include "resources/piles/ChaoticPilePositionsData.h"

#include <algorithm>

namespace Orvane::Kelporia {

// Compares localPos.y alone and moves whole entries, so each rotation stays with its position.
void ChaoticPilePositionsData::SortByHeight() {
    std::sort(resourcePositions.begin(), resourcePositions.end(),
              [](const ResourcePosition& a, const ResourcePosition& b) { return a.localPos.y < b.localPos.y; });
}

void ChaoticPilePositionsData::Reflect(Engine::TypeBuilder<ChaoticPilePositionsData>& t) {
    t.Field("type", &ChaoticPilePositionsData::type)
        .Field("height", &ChaoticPilePositionsData::height)
        .Field("resourcePositions", &ChaoticPilePositionsData::resourcePositions);
}

}  // namespace Orvane::Kelporia
