/*
 * Turns a baked list of positions and rotations into the slots of a carried stack, leaving storage
 * itself to the base class.
 */
#include "resources/carried/EntityChaoticResourcePile.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

void EntityChaoticResourcePile::CalculateData() {
    std::vector<SlotRef> built;
    if (positionData) {
        built.reserve(positionData->resourcePositions.size());
        for (const ResourcePosition& p : positionData->resourcePositions) {
            auto s = std::make_shared<Slot>();
            s->initialLocalPos = s->adjustedLocalPos = p.localPos;
            s->initialLocalRotation = s->adjustedLocalRotation = p.localRotation;
            built.push_back(std::move(s));
        }
    }
    // Reached without positionData too: the empty list clears the old stack and leaves a capacity
    // of 0, so Store refuses every item.
    ReplaceSlots(std::move(built));
}

void EntityChaoticResourcePile::Reflect(Engine::TypeBuilder<EntityChaoticResourcePile>& t) {
    t.Base<EntityStorageBehavior>().Field("positionData", &EntityChaoticResourcePile::positionData);
}

}  // namespace Orvane::Kelporia
