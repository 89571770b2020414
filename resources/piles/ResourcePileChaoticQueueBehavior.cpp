/*
 * Takes items from slot 0 and then rotates the slot list, so slot order stays arrival order and
 * the freed slot comes back as the last one. nextAvailableSlotId_ drops by one with each slide,
 * which keeps it on the first free slot.
 */
#include "resources/piles/ResourcePileChaoticQueueBehavior.h"

#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

bool ResourcePileChaoticQueueBehavior::IsEmpty() const { return nextAvailableSlotId_ == 0 || slots[0]->isStill; }

ResourceBehavior* ResourcePileChaoticQueueBehavior::WithdrawFromTop() {
    if (IsEmpty()) return nullptr;
    --nextAvailableSlotId_;
    Slot& front = *slots[0];
    ResourceBehavior* item = front.item.get();
    CancelAnimations(front);
    front.item.reset();
    FinishWithdrawal(item);
    ShiftSlots();
    return item;
}

// With spacing 0.5, 4 places and height 2, the front slot rises by 1.5 to the top while the others
// sink by 0.5 to 0, 0.5 and 1. This works out only while height equals spacing times places.
void ResourcePileChaoticQueueBehavior::ShiftSlots() {
    if (slots.size() < 2) return;
    SlotRef front = slots[0];
    const float spacing = slots[1]->initialLocalPos.y - front->initialLocalPos.y;
    const float height = positionData ? positionData->height : 0.0f;
    const Engine::Vector3 raise(0, height - spacing, 0);
    front->initialLocalPos += raise;
    front->adjustedLocalPos += raise;
    for (std::size_t i = 1; i < slots.size(); ++i) {
        Slot& s = *slots[i];
        s.initialLocalPos.y -= spacing;
        s.adjustedLocalPos.y -= spacing;
        // Only items resting in the column move now; one still flying in follows its slot.
        if (ResourceBehavior* item = s.item.get(); item && item->transform().parent() == &transform())
            item->transform().SetLocalPosition(s.adjustedLocalPos);
        slots[i - 1] = std::move(slots[i]);
    }
    slots.back() = std::move(front);
}

void ResourcePileChaoticQueueBehavior::Reflect(Engine::TypeBuilder<ResourcePileChaoticQueueBehavior>& t) {
    t.Base<ChaoticPileAbstract>();
}

}  // namespace Orvane::Kelporia
