/*
 * Walks the filled slots each frame and flexes the fish whose waiting time is over.
 */
#include "resources/carried/EntityStorageFishJumper.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"

namespace Orvane::Kelporia {

void EntityStorageFishJumper::Update() {
    StorageBehavior* owner = storage.get();
    if (!owner || !slots || !owner->IsVisible()) return;
    const float now = Engine::Time::time();
    // A negative count would become huge as size_t, and a count above the list would run past it.
    const std::size_t n = std::min(slots->size(), static_cast<std::size_t>(std::max(owner->Count(), 0)));
    for (std::size_t i = 0; i < n; ++i) {
        ResourceBehavior* item = (*slots)[i]->item.get();
        if (!item || item->NextTimeJump() > now) continue;
        // If TryFlex returns false, the fish is asked again next frame.
        if (item->TryFlex()) item->SetNextTimeJump(now + 2 + Engine::Random::Range(0.0f, 1.0f));
    }
}

void EntityStorageFishJumper::Reflect(Engine::TypeBuilder<EntityStorageFishJumper>&) {}

}  // namespace Orvane::Kelporia
