#pragma once
#include <vector>

#include "characters/foodplace/TablePositionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "progression/experience/IXPLockable.h"
#include "progression/experience/LockedByXPItem.h"
#include "resources/items/ResourceType.h"
#include "resources/storage/StorageBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class ChefBarBehavior;
class FoodPlaceCustomerBehavior;
class LockedByXPIndicator;

// A table of the food place: the dishes waiting for its one customer, the zone where waiters
// put them down, its seats, and an experience lock that may keep it closed.
class FoodPlaceTable : public Engine::Behaviour, public IXPLockable {
public:
    const char* TypeName() const override { return "FoodPlaceTable"; }

    LockedByXPItem lockedByXpItem = LockedByXPItem::None;
    Engine::Handle<EntityStorageExtractorBehavior> dishesExtractor;
    Engine::Handle<StorageBehavior> dishesStorage;
    std::vector<TablePositionData> customerPositions;  // the seats, at least one
    Engine::Handle<LockedByXPIndicator> lockedByXPIndicator;
    Engine::Handle<Engine::GameObject> visuals;  // shown only while unlocked

    StorageBehavior* DishesStorage() const { return dishesStorage.get(); }
    EntityStorageExtractorBehavior* DishesExtractor() const { return dishesExtractor.get(); }
    LockedByXPIndicator* LockedByXPIndicatorOf() const { return lockedByXPIndicator.get(); }
    bool IsOcupied() const { return isOcupied; }
    bool IsLocked() const { return isLocked; }
    FoodPlaceCustomerBehavior* Customer() const { return customer.get(); }
    int DishesCount() const;

    void Init(ChefBarBehavior* chefBar);
    void OnObjectUnlocked(LockedByXPItem item) override;
    void OcupyTable(FoodPlaceCustomerBehavior* customer);
    // A seat drawn at random; null without seats.
    TablePositionData* GetAvailablePosition();
    void OnTableReleased();
    // Resets the seated customer, then drops the dishes.
    void Clear();
    void UpdateResource(ResourceType resource);
    void SwapResources(ResourceType newType, ResourceType prevType);

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<FoodPlaceTable>& t);

private:
    void SetOpen(bool open);

    bool isOcupied = false;
    bool isLocked = true;
    Engine::Handle<FoodPlaceCustomerBehavior> customer;
};

}  // namespace Orvane::Kelporia
