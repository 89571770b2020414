/*
 * The constructor divides the layer into a grid of slots, and Add works out how many bills the
 * money in the layer should show and moves that many slots from the empty list to the full one.
 * FillSlot then takes a pooled bill for each slot and sends it there. Each slot is in one of the
 * two lists at a time, and the list order is the fill order. Clear returns the slots for the next
 * round but leaves the bills themselves to the caller.
 */
#include "resources/money/MoneyStackLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/tween/TweenExtensions.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/money/MoneyStackFlightBehavior.h"

namespace Orvane::Kelporia {

using Engine::Vector3;

// Without data, or with a bill size that gives no columns or rows, the layer has no slots and
// reads as both empty and full.
MoneyStackLayer::MoneyStackLayer(MoneyStackBehaviour& owner, int layerIndex, MoneyStackFlightBehavior* flightBehavior)
    : flight(flightBehavior), stack(&owner), index(layerIndex) {
    const MoneyStackData* data = owner.Data().get();
    if (!data) return;
    const auto& values = data->layerValues;
    // Layers above the end of the list reuse its last value: with values {100, 200}, index 5 gets
    // 200.
    if (!values.empty()) capacity = values[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(values.size()) - 1))];
    const Vector3 size = data->size, item = data->moneyItemSize;
    // Only whole bills count: width 1 with bills of 0.3 gives 3 columns, and the cells below then
    // widen to a third each to use up the rest.
    const int columns = item.x > 0 ? static_cast<int>(size.x / item.x) : 0;
    const int rows = item.z > 0 ? static_cast<int>(size.z / item.z) : 0;
    slotsCount = std::max(columns, 0) * std::max(rows, 0);
    slotCost = slotsCount > 0 ? static_cast<float>(capacity) / static_cast<float>(slotsCount) : 0.0f;
    emptySlots.reserve(static_cast<std::size_t>(slotsCount));
    fullSlots.reserve(static_cast<std::size_t>(slotsCount));
    if (slotsCount == 0) return;
    const float cx = size.x / static_cast<float>(columns), cz = size.z / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto slot = std::make_shared<Slot>();
            // Cell centres lie evenly around the stack's origin: width 1 with two columns gives
            // -0.25 and 0.25. In height, layer 2 with bills of 0.1 lies at 0.25.
            slot->localPosition = {(cx * 0.5f - size.x * 0.5f) + cx * static_cast<float>(column),
                                   item.y * static_cast<float>(index) + item.y * 0.5f,
                                   (cz * 0.5f - size.z * 0.5f) + cz * static_cast<float>(row)};
            // The yaw is drawn once and kept with the slot, so a refilled layer looks the same as
            // before.
            slot->localRotation = Engine::Math::Euler(0, data->randomSlotRotationY.RandomBetween(), 0);
            emptySlots.push_back(std::move(slot));
        }
    }
}

template <class F>
void MoneyStackLayer::Add(int money, F&& fill) {
    amount += money;
    // An exactly full layer takes every remaining slot without relying on the float division
    // below.
    if (amount == capacity) {
        for (auto& slot : emptySlots) {
            fullSlots.push_back(slot);
            fill(*slot);
        }
        emptySlots.clear();
        return;
    }
    // Rounding up shows a bill for a part amount: at a slot cost of 25, an amount of 30 gives 2
    // bills. A slot cost of 0 cannot be divided by, so there any money shows all slots.
    const int shown = slotCost > 0 ? static_cast<int>(std::ceil(static_cast<float>(amount) / slotCost))
                                   : (amount > 0 ? slotsCount : 0);
    // Only the difference to the bills already shown is added; a negative result adds nothing and
    // removes nothing.
    int n = std::min(shown, slotsCount) - static_cast<int>(fullSlots.size());
    for (; n > 0 && !emptySlots.empty(); --n) {
        std::shared_ptr<Slot> slot = emptySlots.front();
        emptySlots.erase(emptySlots.begin());
        // The slot counts as full even if the pool yields no bill; its item handle then stays
        // empty.
        fullSlots.push_back(slot);
        fill(*slot);
    }
}

void MoneyStackLayer::AddMoney(int money, bool instantly) {
    Add(money, [&](Slot& s) { FillSlot(s, instantly); });
}

void MoneyStackLayer::AddMoney(int money, const Vector3& position, bool instantly) {
    Add(money, [&](Slot& s) { FillSlot(s, position, instantly); });
}

Engine::GameObject* MoneyStackLayer::TakeBill() {
    Currency* money = CurrenciesController::GetCurrency(Currency::Type::Money);
    Pool* pool = money ? money->StoragePool() : nullptr;
    Engine::GameObject* bill = pool ? pool->GetPooledObject(true) : nullptr;
    if (!bill) return nullptr;
    // The parent comes first, because the callers go on to set or read local positions in the
    // stack's frame.
    bill->transform().SetParent(&stack->transform(), true);
    return bill;
}

void MoneyStackLayer::FillSlot(Slot& slot, bool instantly) {
    Engine::GameObject* bill = TakeBill();
    if (!bill) return;
    Engine::Transform& t = bill->transform();
    if (instantly) {
        t.SetLocalPosition(slot.localPosition);
    } else {
        const Engine::Transform& s = stack->transform();
        t.SetLocalPosition(slot.localPosition + 2.0f * s.up() + 5.0f * (s.rotation() * s.forward()));
        slot.moveCase = TweenExtensions::DOLocalMove(t, slot.localPosition, 0.3f)->SetEasing(Ease::Type::SineOut);
    }
    t.SetLocalRotation(slot.localRotation);
    slot.moneyItem = &t;
}

void MoneyStackLayer::FillSlot(Slot& slot, const Vector3& position, bool instantly) {
    if (instantly) {
        FillSlot(slot, true);
        return;
    }
    Engine::GameObject* bill = TakeBill();
    if (!bill) return;
    Engine::Transform& t = bill->transform();
    // Set in world space so that the local position read next gives the same point in the stack's
    // frame; the tween time then follows from the distance, 3 units taking 0.2 s.
    t.SetPosition(position);
    const float distance = glm::length(t.localPosition() - slot.localPosition);
    // The callback keeps a handle, not a pointer, since the bill may be gone before the tween
    // ends.
    Engine::Handle<Engine::GameObject> handle(bill);
    slot.moveCase = TweenExtensions::DOLocalMove(t, slot.localPosition, distance / 15.0f)
                        ->SetEasing(Ease::Type::SineInOut)
                        ->OnComplete([handle] {
                            if (auto* go = handle.get())
                                if (auto* a = go->GetComponentInChildren<Engine::Animator>(true)) a->SetTrigger("Shmiak");
                        });
    if (flight) flight->Fly(t, t.localPosition(), slot.localPosition);
    t.SetLocalRotation(slot.localRotation);
    slot.moneyItem = &t;
}

std::vector<Engine::Transform*> MoneyStackLayer::GetItems() const {
    std::vector<Engine::Transform*> items;
    items.reserve(fullSlots.size());
    // Slots without a living bill are skipped, so the result can be shorter than the full list.
    for (const auto& slot : fullSlots)
        if (auto* item = slot->moneyItem.get()) items.push_back(item);
    return items;
}

void MoneyStackLayer::Clear() {
    for (std::size_t j = 0; j < fullSlots.size(); ++j) {
        // Only the references are dropped, so a caller that still needs the bills must fetch them
        // with GetItems first.
        fullSlots[j]->moneyItem.reset();
        fullSlots[j]->moveCase.reset();
        // Inserting at j puts the filled slots back in front in their order: full A, B and empty C
        // become A, C and then A, B, C.
        emptySlots.insert(emptySlots.begin() + static_cast<std::ptrdiff_t>(std::min(j, emptySlots.size())), fullSlots[j]);
    }
    fullSlots.clear();
    amount = 0;
}

}  // namespace Orvane::Kelporia
