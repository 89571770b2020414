/*
 * Passes sushi on to the box's inner pile, and empties that pile after the box is disabled.
 */
#include "resources/items/ShushiBoxResourceBehavior.h"

#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Tween.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"

namespace Orvane::Kelporia {

void ShushiBoxResourceBehavior::AddSushi(ResourceBehavior* resource) {
    if (ResourcePileChaoticBehavior* pile = storage.get()) pile->Store(resource);
}

void ShushiBoxResourceBehavior::OnDisable() {
    Engine::Handle<ResourcePileChaoticBehavior> pile = storage;
    // The callback captures a copy of the handle, not `this`, and resolves it only when it runs,
    // so it does nothing if the pile is gone by then.
    Tween::NextFrame([pile] {
        if (ResourcePileChaoticBehavior* p = pile.get()) p->Clear();
    }, 1);
}

void ShushiBoxResourceBehavior::Reflect(Engine::TypeBuilder<ShushiBoxResourceBehavior>& t) {
    t.Base<ResourceBehavior>().Field("storage", &ShushiBoxResourceBehavior::storage);
}

}  // namespace Orvane::Kelporia
