#pragma once
#include "resources/piles/ChaoticPileAbstract.h"

namespace Orvane::Kelporia {

// The queue pile, first in first out: items arrive at the back of a column, are taken from its
// front once they have landed, and the column then slides forward by one place.
class ResourcePileChaoticQueueBehavior : public ChaoticPileAbstract {
public:
    const char* TypeName() const override { return "ResourcePileChaoticQueueBehavior"; }

    // Also while the front item is still on its way in.
    bool IsEmpty() const override;
    // The front item once it has landed, whatever the kind.
    ResourceBehavior* WithdrawFromTop() override;
    ResourceBehavior* Withdraw(ResourceType) override { return WithdrawFromTop(); }
    void AdjustMovementPosition(const Engine::Vector3&) override {}

    // Slides every slot down one place; the emptied front slot becomes the free place on top.
    void ShiftSlots();

    static void Reflect(Engine::TypeBuilder<ResourcePileChaoticQueueBehavior>& t);
};

}  // namespace Orvane::Kelporia
