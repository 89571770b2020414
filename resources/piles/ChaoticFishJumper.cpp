/*
 * Walks the occupied front of a pile's slot list each frame while the pile is visible, and lets
 * every item that is due try a jump.
 */
#include "resources/piles/ChaoticFishJumper.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"

namespace Orvane::Kelporia {

void ChaoticFishJumper::Update() {
    StorageBehavior* pile = storage.get();
    if (!pile || !slots || !pile->IsVisible()) return;
    const float now = Engine::Time::time();
    // A negative count must become 0 before the cast, or it would turn into a huge unsigned
    // number.
    const std::size_t count = std::min(slots->size(), static_cast<std::size_t>(std::max(0, pile->Count())));
    for (std::size_t i = 0; i < count; ++i) {
        ResourceBehavior* item = (*slots)[i]->item.get();
        if (!item || now < item->NextTimeJump()) continue;
        if (item->TryJump()) item->SetNextTimeJump(now + 1 + 2 * Engine::Random::value());
    }
}

void ChaoticFishJumper::Reflect(Engine::TypeBuilder<ChaoticFishJumper>&) {}

}  // namespace Orvane::Kelporia
