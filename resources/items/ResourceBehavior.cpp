/*
 * Gives an item its default reactions: visibility comes from its renderer, jump and flex report
 * that they are done at once, and destruction drops the item's flights.
 */
#include "resources/items/ResourceBehavior.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "resources/flight/ResourcePileFlightBehavior.h"

namespace Orvane::Kelporia {

bool ResourceBehavior::IsVisible() const {
    const Engine::Renderer* r = renderer.get();
    return r && r->isVisible();
}

// The next jump falls at a random moment within a second of landing, which spreads out items
// stored together.
void ResourceBehavior::OnStored() { nextTimeJump_ = Engine::Time::time() + Engine::Random::Range(0.0f, 1.0f); }

bool ResourceBehavior::TryJump() { return true; }

void ResourceBehavior::OnDestroy() {
    ResourcePileFlightBehavior::Forget(this);
}

bool ResourceBehavior::TryFlex() { return true; }

void ResourceBehavior::Reflect(Engine::TypeBuilder<ResourceBehavior>& t) {
    t.Field("type", &ResourceBehavior::type)
        .Field("renderer", &ResourceBehavior::renderer)
        .Field("isStored", &ResourceBehavior::isStored)
        .Field("canJump", &ResourceBehavior::canJump);
}

}  // namespace Orvane::Kelporia
