/*
 * Runs a carried stack as a list of slots in which nextAvailableSlotId_ is both the item count and
 * the index of the next free slot. Store flies an item into that slot and StoreInstant sets it
 * there directly; both withdrawals go through TakeFrom, which with Shift keeps the filled slots
 * together from the bottom up. Subclasses build slots in CalculateData and hand them to
 * ReplaceSlots, which empties the stack first. Events are raised after the count has changed.
 */
#include "resources/carried/EntityStorageBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenExtensions.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/flight/ResourcePileScaleBehavior.h"

namespace Orvane::Kelporia {

using Engine::Vector3;

ResourceType EntityStorageBehavior::CurrentResourceType() const {
    if (nextAvailableSlotId_ == 0 || slots.empty()) return ResourceType::None;
    const ResourceBehavior* item = slots[0]->item.get();
    return item ? item->Type() : ResourceType::None;
}

// A cap of 5 on 8 slots gives 5, a cap of 12 gives 8. The store methods rely on this: while
// IsFull() is false, the count is a valid index into slots.
int EntityStorageBehavior::Capacity() const {
    const int slotCount = static_cast<int>(slots.size());
    // A cap set for bigger slots (a boost that has ended since) never lets the stack run past its slots.
    return isCapacityLimited_ ? std::min(capacityLimit_, slotCount) : slotCount;
}

void EntityStorageBehavior::Awake() {
    StorageBehavior::Awake();
    if (isFish) {
        EntityStorageFishJumper* jumper = GetComponent<EntityStorageFishJumper>();
        if (!jumper) jumper = gameObject().AddComponent<EntityStorageFishJumper>();
        fishJumper = jumper;
    }
    // Comes last because ReplaceSlots passes the slot list to the jumper, which has to exist by
    // then.
    CalculateData();
}

void EntityStorageBehavior::SetJumperEnabled(bool value) {
    if (!isFish) return;
    if (EntityStorageFishJumper* j = fishJumper.get(); j && j->enabled() != value) j->SetEnabled(value);
}

// An item counts from take-off, not from landing: its slot is taken and the count raised before
// the flight starts, so the next call gets the next slot. On false the item is untouched and stays
// with the caller.
bool EntityStorageBehavior::Store(ResourceBehavior* item) {
    if (!item || IsFull()) return false;
    const SlotRef& slot = slots[static_cast<std::size_t>(nextAvailableSlotId_)];
    slot->item = item;
    DetachToRoot(*item);
    item->transform().SetLocalScale(Vector3(1.0f));
    slot->isStill = true;
    ++nextAvailableSlotId_;
    FlyInto(slot);
    if (IsFull()) InvokeOnFilled();
    OnCountChanged.Invoke(Count());
    InvokeOnItemStored(item->Type());
    item->canJump = false;
    SetJumperEnabled(true);
    return true;
}

void EntityStorageBehavior::PlaceAtOnce(ResourceBehavior& item, Slot& slot) {
    slot.item = &item;
    PlaceInSlot(item, slot, true);
    slot.isStill = false;
    item.canJump = false;
}

bool EntityStorageBehavior::StoreInstant(ResourceBehavior* item) {
    if (!item || IsFull()) return false;
    PlaceAtOnce(*item, *slots[static_cast<std::size_t>(nextAvailableSlotId_)]);
    ++nextAvailableSlotId_;
    if (IsFull()) InvokeOnFilled();
    OnCountChanged.Invoke(Count());
    InvokeOnItemStored(item->Type());
    SetJumperEnabled(true);
    return true;
}

// Raises the stored event per item, but the filled and count events once for the whole batch. The
// result says whether room is left, not whether anything was stored: with 3 free slots and 5
// items, three go in and it returns false. Null entries are skipped.
bool EntityStorageBehavior::StoreInstant(const std::vector<ResourceBehavior*>& items) {
    if (IsFull()) return false;
    for (ResourceBehavior* item : items) {
        if (!item) continue;
        PlaceAtOnce(*item, *slots[static_cast<std::size_t>(nextAvailableSlotId_)]);
        ++nextAvailableSlotId_;
        InvokeOnItemStored(item->Type());
        if (IsFull()) break;  // the rest stay with the caller
    }
    if (IsFull()) InvokeOnFilled();
    SetJumperEnabled(true);
    OnCountChanged.Invoke(Count());
    return !IsFull();
}

// Empties one slot and returns its item, detached to the scene root. If the item object is already
// gone, the count still drops and null is returned.
ResourceBehavior* EntityStorageBehavior::TakeFrom(std::size_t index, bool closeHole) {
    Slot& slot = *slots[index];
    ResourceBehavior* item = slot.item.get();
    // Must precede the reset, so that no flight or pop goes on moving an item the caller now owns.
    CancelAnimations(slot);
    slot.item.reset();
    slot.isStill = true;
    if (static_cast<int>(index) == nextAvailableSlotId_ - 1) {
        --nextAvailableSlotId_;
    } else if (closeHole) {
        Shift();
    }
    if (IsEmpty()) InvokeOnEmptied();
    OnCountChanged.Invoke(Count());
    if (item) {
        InvokeOnItemWithdrawn(item->Type());
        DetachToRoot(*item);
    }
    if (isFish) SetJumperEnabled(false);
    return item;
}

// Searches from the top, so the item of this type stored last goes first.
ResourceBehavior* EntityStorageBehavior::Withdraw(ResourceType type) {
    for (int i = nextAvailableSlotId_ - 1; i >= 0; --i) {
        const ResourceBehavior* item = slots[static_cast<std::size_t>(i)]->item.get();
        if (item && item->Type() == type) return TakeFrom(static_cast<std::size_t>(i), true);
    }
    return nullptr;
}

ResourceBehavior* EntityStorageBehavior::WithdrawFromTop() {
    if (nextAvailableSlotId_ <= 0) return nullptr;
    return TakeFrom(static_cast<std::size_t>(nextAvailableSlotId_ - 1), false);
}

// Closes holes below the top by moving the top item down. With 5 items and slot 1 emptied, the
// loop starts at slot 3, finds the hole at 1, moves the item of slot 4 there and lowers the count
// to 4. The order of the stack is therefore not kept.
void EntityStorageBehavior::Shift() {
    const int bound = nextAvailableSlotId_ - 2;
    for (int i = bound; i >= 0; --i) {
        const SlotRef& hole = slots[static_cast<std::size_t>(i)];
        if (hole->item) continue;
        const SlotRef& top = slots[static_cast<std::size_t>(nextAvailableSlotId_ - 1)];
        CancelAnimations(*top);
        // A top item still flying in hangs at the scene root: it joins the carrier where it is
        // and pops from there into the hole.
        if (ResourceBehavior* moved = top->item.get(); moved && moved->transform().parent() != &transform())
            moved->transform().SetParent(&transform(), true);
        hole->item = top->item;
        hole->isStill = true;
        top->item.reset();
        top->isStill = true;
        // Without a scale behaviour the item is set into the hole at once, with no pop.
        if (ResourcePileScaleBehavior* pop = scaleBehavior.get()) {
            pop->Scale(hole);
        } else if (ResourceBehavior* moved = hole->item.get()) {
            PlaceInSlot(*moved, *hole, true);
            hole->isStill = false;
        }
        --nextAvailableSlotId_;
    }
}

void EntityStorageBehavior::Clear() {
    // Flights and pops refer to the slots, so they are dropped before the items are let go.
    if (ResourcePileFlightBehavior* f = flightBehavior.get()) f->Clear(this);
    if (ResourcePileScaleBehavior* pop = scaleBehavior.get()) {
        for (const SlotRef& slot : slots)
            if (pop->Has(slot.get())) pop->Remove(slot.get());
    }
    for (const SlotRef& slot : slots) {
        ResourceBehavior* item = slot->item.get();
        slot->item.reset();
        slot->isStill = true;
        if (!item) continue;
        DetachToRoot(*item);
        item->gameObject().SetActive(false);
    }
    nextAvailableSlotId_ = 0;
    if (scaleCase && scaleCase->isRunning()) scaleCase->Kill();
    scaleCase.reset();
    OnCountChanged.Invoke(0);
    // A squash killed halfway would otherwise leave the carrier flattened.
    transform().SetLocalScale(Vector3(1.0f));
    SetJumperEnabled(false);
}

void EntityStorageBehavior::SwapResources(ResourceType newType, ResourceType prevType) {
    for (const SlotRef& slot : slots) {
        const ResourceBehavior* item = slot->item.get();
        if (item && item->Type() == prevType) SwapSlotItem(*slot, newType);
    }
}

int EntityStorageBehavior::CountType(ResourceType type) const {
    int n = 0;
    // SetNextAvailableSlotId takes any value, so the count is held to the slots that exist.
    const int stored = std::min(nextAvailableSlotId_, static_cast<int>(slots.size()));
    for (int i = 0; i < stored; ++i) {
        const ResourceBehavior* item = slots[static_cast<std::size_t>(i)]->item.get();
        if (item && item->Type() == type) ++n;
    }
    return n;
}

void EntityStorageBehavior::OnFlightFinished() {
    // scaleCase holds the squash and then the return, so landings during either don't restart the
    // motion.
    if (scaleCase && scaleCase->isRunning()) return;
    const int n = static_cast<int>(slots.size());
    const int q = n > 0 ? nextAvailableSlotId_ / n : 0;
    const float e = Ease::Interpolate(static_cast<float>(q), Ease::Type::SineIn);
    // Keeps the squashed height between 0.8 and 0.98 of full size.
    const float y = e < 0 ? 0.8f : 0.8f + 0.18f * std::min(e, 1.0f);
    Engine::Handle<EntityStorageBehavior> self(this);
    scaleCase = TweenExtensions::DOScale(transform(), Vector3(1, y, 1), 0.06f)->SetEasing(Ease::Type::SineOut);
    scaleCase->OnComplete([self] {
        EntityStorageBehavior* s = self.get();
        if (!s) return;
        const float back = s->IsFlying() ? 0.15f : 0.2f;
        s->scaleCase = TweenExtensions::DOScale(s->transform(), Vector3(1.0f), back)->SetEasing(Ease::Type::SineInOut);
    });
}

// Bends the stack against `shift`, by a share read from yCurve at the slot's relative height: slot
// 2 of 5 samples at 0.5. It starts from initialLocalPos each time, so repeated calls don't add up.
void EntityStorageBehavior::AdjustMovementPosition(const Vector3& shift) {
    const std::size_t n = slots.size();
    for (std::size_t i = 0; i < n; ++i) {
        Slot& slot = *slots[i];
        // A single slot samples the bottom of the curve.
        const float at = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        const float f = data ? data->yCurve.Evaluate(at) : 0.0f;
        slot.adjustedLocalPos = slot.initialLocalPos - shift * f;
        if (!slot.isStill) {
            if (ResourceBehavior* item = slot.item.get()) item->transform().SetLocalPosition(slot.adjustedLocalPos);
        }
    }
}

void EntityStorageBehavior::ChangeData(std::shared_ptr<ResourcePileData> newData) {
    // Only one change may be pending, or an older layout could still be applied after the newer
    // one.
    if (!waitForEmptyStorageCor.expired()) StopCoroutine(waitForEmptyStorageCor);
    waitForEmptyStorageCor = StartCoroutine(WaitForEmptyStorage(std::move(newData)));
}

Engine::Routine EntityStorageBehavior::WaitForEmptyStorage(std::shared_ptr<ResourcePileData> newData) {
    while (!IsEmpty()) co_await Engine::WaitForNextFrame();
    data = std::move(newData);
    CalculateData();
}

void EntityStorageBehavior::ChangeDataAtEmptyStorage(std::shared_ptr<ResourcePileData> newData) {
    data = std::move(newData);
    CalculateData();
}

// Items above the cap stay: with 6 stored and a cap of 4, storing is refused until the count is
// down to 3.
void EntityStorageBehavior::LimitStorageCapacity(int requiredAmount) {
    isCapacityLimited_ = true;
    capacityLimit_ = requiredAmount;
}

void EntityStorageBehavior::ReplaceSlots(std::vector<SlotRef> newSlots) {
    // Clear has to see the old slots, as it finds the items to release through them.
    if (!slots.empty()) Clear();
    slots = std::move(newSlots);
    nextAvailableSlotId_ = 0;
    if (isFish) {
        // The jumper keeps a pointer to the `slots` member itself, not to a copy.
        if (EntityStorageFishJumper* j = fishJumper.get()) j->Init(this, &slots);
    }
}

void EntityStorageBehavior::Reflect(Engine::TypeBuilder<EntityStorageBehavior>& t) {
    t.Base<StorageBehavior>().Field("entity", &EntityStorageBehavior::entity);
}

}  // namespace Orvane::Kelporia
