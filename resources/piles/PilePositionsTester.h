#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "resources/piles/ChaoticPilePositionsData.h"

namespace Orvane::Kelporia {

// Bakes a heap by dropping dummies from above and recording where they came to rest (a
// development aid, run by hand; the dummies come from the dummy pools, which baking fills).
class PilePositionsTester final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "PilePositionsTester"; }

    std::shared_ptr<ChaoticPilePositionsData> data;
    std::vector<Engine::Handle<Engine::Transform>> objects;  // the dropped dummies

    void Awake() override { objects.clear(); }
    // Drops one dummy of the data's kind 20 units up, randomly placed and turned.
    void Spawn();
    // The dummies' local placements become the data's places, in drop order.
    void Save();

    static void Reflect(Engine::TypeBuilder<PilePositionsTester>& t);
};

}  // namespace Orvane::Kelporia
