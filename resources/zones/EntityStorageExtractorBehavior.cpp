/*
 * Runs the transfer loop of a drop-off zone and answers its full and empty queries over a list of
 * destinations. Each attempt picks the next destination with room, withdraws a fitting item from
 * the carrier, stores it and raises the extraction event. Waits come from the base class's
 * waitList, indexed by a depth that NextDepth updates after an attempt. The rotation index is a
 * member, so routines running for several carriers share one turn order.
 */
#include "resources/zones/EntityStorageExtractorBehavior.h"

#include <algorithm>

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

bool EntityStorageExtractorBehavior::IsFull() const {
    return std::all_of(destinationStorages.begin(), destinationStorages.end(), IsDestinationFull);
}

// True for an empty list as well, and a destination that is gone counts as empty here although
// IsFull counts it as full.
bool EntityStorageExtractorBehavior::IsEmpty() const {
    return std::all_of(destinationStorages.begin(), destinationStorages.end(), [](const auto& d) {
        const AbstractStorage* s = d.get();
        return !s || s->IsEmpty();
    });
}

void EntityStorageExtractorBehavior::SetDestinationStorage(AbstractStorage* storage) {
    destinationStorages.clear();
    destinationStorages.emplace_back(storage);
    // The old index belongs to the previous list; -1 makes the next attempt begin its search at
    // the first destination.
    counter = -1;
}

void EntityStorageExtractorBehavior::SetDestinationStorages(std::vector<Engine::Handle<AbstractStorage>> storages) {
    destinationStorages = std::move(storages);
    counter = -1;
}

Engine::Routine EntityStorageExtractorBehavior::TransferRoutine(Engine::Handle<EntityStorageBehavior> storage) {
    int depth = 0;
    counter = -1;
    for (;;) {
        // Looked up again on each pass because the carrier may be destroyed during a wait.
        EntityStorageBehavior* carrier = storage.get();
        if (!carrier || carrier->IsEmpty()) co_return;
        if (carrier->IsLocked()) {
            // A locked stack is polled every frame and leaves depth alone, so the pace reached so
            // far resumes after unlocking.
            co_await Engine::WaitForNextFrame();
            continue;
        }
        bool moved = false;
        if (IsAvailable() && !IsFull()) {
            // Some destination has room, so this ends.
            const int n = static_cast<int>(destinationStorages.size());
            // Steps forward with wrap-around past full or missing destinations. With three of them
            // and counter at 2, index 0 is tried next, then 1 if 0 is full.
            do {
                counter = counter + 1 >= n ? 0 : counter + 1;
            } while (IsDestinationFull(destinationStorages[static_cast<std::size_t>(counter)]));
            AbstractStorage* destination = destinationStorages[static_cast<std::size_t>(counter)].get();
            ResourceBehavior* item = nullptr;
            if (destination->requiredResource != ResourceType::None) {
                item = carrier->Withdraw(destination->requiredResource);
                if (!item) {
                    // The carrier lacks that kind: the next attempt serves the next destination,
                    // and the cadence keeps its pace.
                    co_await Engine::WaitForSeconds(waitList[static_cast<std::size_t>(depth)]);
                    continue;
                }
            } else {
                item = carrier->WithdrawFromTop();
            }
            if (item) {
                // Animates if either end can be seen, so an item does not vanish from a visible
                // stack merely because its destination is off screen.
                if (destination->IsVisible() || item->IsVisible()) {
                    destination->Store(item);
                } else {
                    destination->StoreInstant(item);
                }
                InvokeOnExtracted(item);
                moved = true;
            }
        }
        co_await Engine::WaitForSeconds(waitList[static_cast<std::size_t>(depth)]);
        depth = NextDepth(depth, moved);
    }
}

void EntityStorageExtractorBehavior::Reflect(Engine::TypeBuilder<EntityStorageExtractorBehavior>& t) {
    t.Base<ResourceExtractorBehavior>().Field("destinationStorages", &EntityStorageExtractorBehavior::destinationStorages);
}

}  // namespace Orvane::Kelporia
