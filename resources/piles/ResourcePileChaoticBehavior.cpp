/*
 * Keeps its items in the slots below nextAvailableSlotId_, so the top item sits one under that
 * index and withdrawals have to keep the range free of holes. Withdraw searches it from the top
 * and calls Shift when the item taken was lower down; both withdrawals end in FinishWithdrawal.
 * With isFish set, a jumper is added that goes on when items arrive and off when the pile is
 * cleared or found empty.
 */
#include "resources/piles/ResourcePileChaoticBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/flight/ResourcePileScaleBehavior.h"
#include "resources/items/ResourceManager.h"

namespace Orvane::Kelporia {

void ResourcePileChaoticBehavior::Awake() {
    ChaoticPileAbstract::Awake();
    if (!isFish) return;
    ChaoticFishJumper* jumper = gameObject().AddComponent<ChaoticFishJumper>();
    // The jumper gets the address of the slot list itself, which is valid only while this pile
    // exists.
    jumper->Init(this, &slots);
    fishJumper = jumper;
}

void ResourcePileChaoticBehavior::OnItemsAdded() {
    if (ChaoticFishJumper* j = fishJumper.get(); j && !j->enabled()) j->SetEnabled(true);
}

void ResourcePileChaoticBehavior::OnCleared() {
    if (ChaoticFishJumper* j = fishJumper.get(); j && j->enabled()) j->SetEnabled(false);
}

bool ResourcePileChaoticBehavior::IsEmpty() const {
    if (nextAvailableSlotId_ != 0) return false;
    if (ChaoticFishJumper* j = fishJumper.get(); j && j->enabled()) j->SetEnabled(false);
    return true;
}

ResourceBehavior* ResourcePileChaoticBehavior::Withdraw(ResourceType type) {
    int found = -1;
    for (int i = nextAvailableSlotId_ - 1; i >= 0; --i) {
        const ResourceBehavior* item = slots[static_cast<std::size_t>(i)]->item.get();
        if (item && item->Type() == type) {
            found = i;
            break;
        }
    }
    if (found < 0) return nullptr;
    Slot& slot = *slots[static_cast<std::size_t>(found)];
    CancelAnimations(slot);
    ResourceBehavior* item = slot.item.get();
    slot.item.reset();
    slot.isStill = true;
    if (found == nextAvailableSlotId_ - 1)
        --nextAvailableSlotId_;
    else
        Shift();
    // Called once the hole is dealt with, so nextAvailableSlotId_ already reflects the withdrawal.
    FinishWithdrawal(item);
    return item;
}

// Scans down from just below the top and fills a hole from the current top. With 5 items and slot
// 2 emptied, i starts at 3, which is taken; at 2 the item of slot 4 moves in and
// nextAvailableSlotId_ drops to 4.
void ResourcePileChaoticBehavior::Shift() {
    const int start = nextAvailableSlotId_ - 2;
    for (int i = start; i >= 0 && nextAvailableSlotId_ > 0; --i) {
        const SlotRef& hole = slots[static_cast<std::size_t>(i)];
        if (hole->item) continue;
        Slot& top = *slots[static_cast<std::size_t>(nextAvailableSlotId_ - 1)];
        ResourceBehavior* moved = top.item.get();
        top.item.reset();
        --nextAvailableSlotId_;
        if (!moved) continue;
        // A top item still flying in is taken off its flight and pops from where it is, so it
        // ends in the hole and not in the slot it was flying to.
        if (ResourcePileFlightBehavior* f = flightBehavior.get(); f && f->Has(&top)) f->Remove(&top);
        if (moved->transform().parent() != &transform()) moved->transform().SetParent(&transform(), true);
        hole->item = moved;
        hole->isStill = true;
        if (ResourcePileScaleBehavior* pop = scaleBehavior.get()) pop->Scale(hole);
    }
}

ResourceBehavior* ResourcePileChaoticBehavior::WithdrawFromTop() {
    if (IsEmpty()) return nullptr;
    --nextAvailableSlotId_;
    Slot& slot = *slots[static_cast<std::size_t>(nextAvailableSlotId_)];
    ResourceBehavior* item = slot.item.get();
    CancelAnimations(slot);
    slot.item.reset();
    FinishWithdrawal(item);
    return item;
}

void ResourcePileChaoticBehavior::FillStorage(ResourceType resource, int count) {
    // With a capacity of 20 and 15 stored, a count of 8 is cut to 5.
    if (Count() + count > Capacity()) count = Capacity() - Count();
    if (count <= 0) return;
    StoreInstant(ResourceManager::GetResources(resource, count));
}

void ResourcePileChaoticBehavior::Reflect(Engine::TypeBuilder<ResourcePileChaoticBehavior>& t) {
    t.Base<ChaoticPileAbstract>();
}

}  // namespace Orvane::Kelporia
