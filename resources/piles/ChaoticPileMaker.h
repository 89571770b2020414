#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/scene/TemplateRef.h"
#include "resources/piles/ChaoticPilePositionsData.h"

namespace Orvane::Kelporia {

// Bakes a chaotic pile's places from the children of its object (a development aid, run by
// hand; the game never calls it).
class ChaoticPileMaker final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ChaoticPileMaker"; }

    std::shared_ptr<ChaoticPilePositionsData> data;
    Engine::TemplateRef templ;  // "template": the item shown by Populate

    // One place per child, in child order, from its local placement.
    void Make();
    // Every child turned about the vertical axis by a random angle.
    void RandomYRotation();
    // A copy of the template at every baked place, to preview the heap.
    void Populate();

    static void Reflect(Engine::TypeBuilder<ChaoticPileMaker>& t);
};

}  // namespace Orvane::Kelporia
