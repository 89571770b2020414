/*
 * Fills a fixed list of slots from front to back, using one index both as the item count and as
 * the next free slot. Awake builds the slots and sets the capacity, so it has to run before
 * anything is stored. Store sends an item flying to its slot, while the instant path places it
 * directly and also serves save restoring and filling. Count events follow the index change, so
 * listeners see the new count.
 */
#include "resources/piles/ChaoticPileAbstract.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/save/SaveController.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/flight/ResourcePileScaleBehavior.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

void ChaoticPileAbstract::Awake() {
    StorageBehavior::Awake();
    SetShmiak(shmiak);
    slots.clear();
    if (positionData) {
        for (const ResourcePosition& p : positionData->resourcePositions) {
            auto s = std::make_shared<Slot>();
            s->initialLocalPos = s->adjustedLocalPos = p.localPos;
            s->initialLocalRotation = s->adjustedLocalRotation = p.localRotation;
            slots.push_back(std::move(s));
        }
    } else {
        Engine::Debug::LogError("Pile '{}' has no positions data: it can hold nothing", gameObject().name());
    }
    nextAvailableSlotId_ = 0;
    // Without position data this is 0, so IsFull is true from the start and stores are refused.
    maxSize_ = static_cast<int>(slots.size());
}

void ChaoticPileAbstract::SetMaxSize(int maxSize) {
    const int places = static_cast<int>(slots.size());
    if (maxSize > places || maxSize < 0) {
        // With 30 places, a request for 40 is held at 30 and one for -5 at 0. The capacity never
        // exceeds the slot list, which is what lets the store methods index it after checking only
        // IsFull.
        const int held = std::clamp(maxSize, 0, places);
        Engine::Debug::LogError("Pile '{}' cannot hold {} items: it has {} places and holds {}", gameObject().name(),
                                maxSize, places, held);
        maxSize = held;
    }
    maxSize_ = maxSize;
}

bool ChaoticPileAbstract::IsFillRunning() const {
    auto state = fillCoroutine.lock();
    // The handle is weak: a routine that has expired, finished or been stopped counts as not
    // running.
    return state && !state->finished && !state->stopped;
}

bool ChaoticPileAbstract::Store(ResourceBehavior* item) {
    if (IsFull()) return false;
    if (!item) {
        Engine::Debug::LogError("Trying to store null ref resource");
        return false;
    }
    const SlotRef& slot = slots[static_cast<std::size_t>(nextAvailableSlotId_)];
    slot->item = item;
    slot->isStill = true;
    DetachToRoot(*item);
    FlyInto(slot);
    // The item counts as stored as soon as its flight is started, so the next one gets the
    // following slot without waiting for a landing.
    ++nextAvailableSlotId_;
    InvokeOnCountChanged();
    if (IsFull()) InvokeOnFilled();
    if (save) save->AddResource(item->Type());
    OnItemsAdded();
    return true;
}

// Has no check for a full pile: callers must test IsFull first, or the index may run past the
// slots. It raises no events, which lets a batch report once.
bool ChaoticPileAbstract::PlaceInstant(ResourceBehavior* item) {
    if (!item) {
        Engine::Debug::LogError("Trying to store null ref resource");
        return false;
    }
    Slot& slot = *slots[static_cast<std::size_t>(nextAvailableSlotId_)];
    slot.item = item;
    slot.isStill = false;
    PlaceInSlot(*item, slot, false);
    if (save) save->AddResource(item->Type());
    ++nextAvailableSlotId_;
    return true;
}

bool ChaoticPileAbstract::StoreInstant(ResourceBehavior* item) {
    if (IsFull()) return false;
    if (!PlaceInstant(item)) return false;
    InvokeOnCountChanged();
    if (IsFull()) InvokeOnFilled();
    OnItemsAdded();
    return true;
}

bool ChaoticPileAbstract::StoreInstant(const std::vector<ResourceBehavior*>& items) {
    if (IsFull()) return false;
    for (ResourceBehavior* item : items) {
        if (IsFull()) break;  // what does not fit stays with the caller
        // A null entry is logged and leaves the index where it was, so the next item takes that
        // slot.
        PlaceInstant(item);
    }
    InvokeOnCountChanged();
    if (IsFull()) InvokeOnFilled();
    OnItemsAdded();
    return true;
}

// Expects the index to be lowered already, since it decides here whether the pile has become
// empty. The events come before the null check, so a withdrawal whose item no longer exists is
// still reported.
void ChaoticPileAbstract::FinishWithdrawal(ResourceBehavior* item) {
    InvokeOnCountChanged();
    if (nextAvailableSlotId_ == 0) InvokeOnEmptied();
    if (!item) return;
    if (save) save->RemoveResource(item->Type());
    DetachToRoot(*item);
}

void ChaoticPileAbstract::SwapResources(ResourceType newResource, ResourceType prevResource) {
    for (const SlotRef& slot : slots) {
        const ResourceBehavior* item = slot->item.get();
        if (item && item->Type() == prevResource) SwapSlotItem(*slot, newResource);
    }
}

int ChaoticPileAbstract::CountType(ResourceType type) const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [type](const SlotRef& s) {
        const ResourceBehavior* item = s->item.get();
        return item && item->Type() == type;
    }));
}

void ChaoticPileAbstract::InitSave(int hash) {
    saveHash = hash;
    auto record = SaveController::GetSaveObject<ResourcePileSave>(hash);
    if (!record) return;
    record->Init();
    const std::vector<ResourceType> kinds = record->storedResourcesList;
    for (ResourceType kind : kinds) StoreInstant(ResourceManager::GetResource(kind));
    // The record is bound only after its items are back. Were it already bound, each StoreInstant
    // above would add its kind again, and a record of 3 would grow to 6.
    save = record;
}

void ChaoticPileAbstract::Fill(ResourceType resource) {
    if (IsFillRunning()) return;
    fillCoroutine = StartCoroutine(FillRoutine(resource));
    OnItemsAdded();
}

Engine::Routine ChaoticPileAbstract::FillRoutine(ResourceType resource) {
    shouldStopFill = false;
    requiredResource = resource;
    while (!IsFull() && !shouldStopFill) {
        // A pile with 120 free places takes 50, 50 and 20 items over three frames.
        const int n = std::min(kFillBatch, Capacity() - Count());
        std::vector<ResourceBehavior*> items = ResourceManager::GetResources(resource, n);
        if (items.empty()) break;  // no pool for the kind; the manager has said so
        StoreInstant(items);
        // A full pile skips the wait, so the routine ends in the same frame as its last batch.
        if (!IsFull()) co_await Engine::WaitForNextFrame();
    }
    fillCoroutine.reset();
    shouldStopFill = false;
}

void ChaoticPileAbstract::Clear() {
    // Flights and scale effects are cleared first, while the slots still refer to their items.
    if (ResourcePileFlightBehavior* f = flightBehavior.get()) f->Clear(this);
    if (ResourcePileScaleBehavior* pop = scaleBehavior.get()) pop->Clear();
    for (const SlotRef& slot : slots) {
        ResourceBehavior* item = slot->item.get();
        // The handle is reset before the null check, so slots whose item was destroyed are emptied
        // too.
        slot->item.reset();
        if (!item) continue;
        DetachToRoot(*item);
        item->gameObject().SetActive(false);
    }
    nextAvailableSlotId_ = 0;
    if (IsFillRunning()) {
        StopCoroutine(fillCoroutine);
        // The flag does not block a later fill, because FillRoutine lowers it when it starts.
        shouldStopFill = true;
    }
    fillCoroutine.reset();
    InvokeOnCountChanged();
    OnCleared();
}

void ChaoticPileAbstract::Reflect(Engine::TypeBuilder<ChaoticPileAbstract>& t) {
    t.Base<StorageBehavior>()
        .Field("positionData", &ChaoticPileAbstract::positionData)
        .Field("shmiak", &ChaoticPileAbstract::shmiak);
}

}  // namespace Orvane::Kelporia
