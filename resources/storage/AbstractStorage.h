#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/items/ResourceType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// Anything that holds items: piles, stalls, converters, carried stacks. Items move between
// storages only through these operations. A stored item belongs to the storage; a withdrawn
// one is at the scene root with its world placement kept and belongs to the caller, who stores
// it elsewhere or deactivates it.
class AbstractStorage : public Engine::Behaviour {
public:
    using StorageCallback = Engine::Event<ResourceType>;

    // The kind the storage is meant for (None: any). Its owner sets it; the storage does not
    // enforce it, transfer zones compare it.
    ResourceType requiredResource = ResourceType::None;
    Engine::Event<int> OnCountChanged;  // with the new Count

    // No further item can be stored now.
    virtual bool IsFull() const = 0;
    // No item can be withdrawn now.
    virtual bool IsEmpty() const = 0;
    virtual int Capacity() const = 0;
    // Stored items, counting those still flying into their slots.
    virtual int Count() const = 0;
    // On screen: transfers then animate, else they place items at once.
    virtual bool IsVisible() const = 0;
    // The item flies into a slot; false, with nothing changed and no event, when full.
    virtual bool Store(ResourceBehavior* item) = 0;
    // As Store, placed in its slot at once.
    virtual bool StoreInstant(ResourceBehavior* item) = 0;
    // Several at once, in order, as many as fit.
    virtual bool StoreInstant(const std::vector<ResourceBehavior*>& items) = 0;
    // An item of the kind, or null when there is none.
    virtual ResourceBehavior* Withdraw(ResourceType type) = 0;
    // The most accessible item; null when the storage is empty.
    virtual ResourceBehavior* WithdrawFromTop() = 0;

    void InvokeOnCountChanged();

    static void Reflect(Engine::TypeBuilder<AbstractStorage>& t);
};

}  // namespace Orvane::Kelporia
