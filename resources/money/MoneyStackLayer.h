#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/tween/TweenCase.h"

namespace Orvane::Kelporia {

class MoneyStackBehaviour;
class MoneyStackFlightBehavior;

// One horizontal layer of a money stack: a grid of bill places that fill as money arrives.
// A layer shows ceil(amount / slotCost) bills, all of them when full.
class MoneyStackLayer {
public:
    struct Slot {
        Engine::Vector3 localPosition{0.0f};  // the stack's frame
        Engine::Quaternion localRotation{1, 0, 0, 0};
        Engine::Handle<Engine::Transform> moneyItem;  // the bill standing here, or none
        std::shared_ptr<TweenCase> moveCase;          // the bill's arrival, while it runs
    };

    MoneyStackLayer(MoneyStackBehaviour& stack, int index, MoneyStackFlightBehavior* flight);

    // Adds money; new bills slide in from above the stack, or fly from a world position.
    void AddMoney(int amount, bool instantly);
    void AddMoney(int amount, const Engine::Vector3& position, bool instantly);
    void FillSlot(Slot& slot, bool instantly);
    void FillSlot(Slot& slot, const Engine::Vector3& position, bool instantly);
    // The bills, in fill order.
    std::vector<Engine::Transform*> GetItems() const;
    // Every slot is empty again, in the order it was filled; the amount is 0.
    void Clear();

    int Capacity() const { return capacity; }
    int Amount() const { return amount; }
    int MoneyLeft() const { return capacity - amount; }
    bool IsEmpty() const { return fullSlots.empty(); }
    bool IsFull() const { return emptySlots.empty(); }
    int SlotsCount() const { return slotsCount; }
    float SlotCost() const { return slotCost; }
    int Index() const { return index; }
    const std::vector<std::shared_ptr<Slot>>& FullSlots() const { return fullSlots; }
    const std::vector<std::shared_ptr<Slot>>& EmptySlots() const { return emptySlots; }

private:
    template <class F>
    void Add(int amount, F&& fill);
    Engine::GameObject* TakeBill();

    MoneyStackFlightBehavior* flight;
    MoneyStackBehaviour* stack;
    int index = 0;
    int capacity = 0;   // money of the full layer
    int amount = 0;     // money in the layer
    int slotsCount = 0;
    float slotCost = 0;  // money one bill stands for
    std::vector<std::shared_ptr<Slot>> emptySlots;
    std::vector<std::shared_ptr<Slot>> fullSlots;
};

}  // namespace Orvane::Kelporia
