#pragma once
#include <memory>

#include "resources/carried/EntityStorageBehavior.h"
#include "resources/piles/ChaoticPilePositionsData.h"

namespace Orvane::Kelporia {

// A carried stack on baked places (trolleys, drones, some workers).
class EntityChaoticResourcePile : public EntityStorageBehavior {
public:
    const char* TypeName() const override { return "EntityChaoticResourcePile"; }

    std::shared_ptr<ChaoticPilePositionsData> positionData;  // one slot per place, in list order

    void CalculateData() override;

    static void Reflect(Engine::TypeBuilder<EntityChaoticResourcePile>& t);
};

}  // namespace Orvane::Kelporia
