#pragma once
#include "resources/piles/ChaoticFishJumper.h"
#include "resources/piles/ChaoticPileAbstract.h"

namespace Orvane::Kelporia {

// The stack pile: stored on top, taken from the top; a hole taken out of the middle is closed
// by popping the top item into it. A pile of fish makes its fish jump while it is seen.
class ResourcePileChaoticBehavior : public ChaoticPileAbstract {
public:
    const char* TypeName() const override { return "ResourcePileChaoticBehavior"; }

    Engine::Handle<ChaoticFishJumper> fishJumper;

    // Also switches the fish jumper off when the pile is found empty.
    bool IsEmpty() const override;
    // The topmost item of the kind; a hole below the top is closed with a pop.
    ResourceBehavior* Withdraw(ResourceType type) override;
    ResourceBehavior* WithdrawFromTop() override;
    void AdjustMovementPosition(const Engine::Vector3&) override {}

    // Up to `count` pooled items of the kind at once, as many as there is room for.
    void FillStorage(ResourceType resource, int count);
    // Moves the top item into the lowest hole below it, with a pop.
    void Shift();
    // The top item when it is of class T; null otherwise or when the pile is empty.
    template <class T>
    T* GetLast() const {
        if (nextAvailableSlotId_ <= 0) return nullptr;
        return dynamic_cast<T*>(slots[static_cast<std::size_t>(nextAvailableSlotId_ - 1)]->item.get());
    }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<ResourcePileChaoticBehavior>& t);

protected:
    void OnItemsAdded() override;
    void OnCleared() override;
};

}  // namespace Orvane::Kelporia
