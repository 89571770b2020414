/*
 * Holds one table's lock, its single customer and its dish storage. Init ties the storage to the
 * chef bar's dish and opens the table or shows its lock badge; OnObjectUnlocked opens it later. A
 * customer claims it with OcupyTable, draws a seat and gives it back with OnTableReleased.
 */
#include "characters/foodplace/FoodPlaceTable.h"

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"

namespace Orvane::Kelporia {

int FoodPlaceTable::DishesCount() const {
    const StorageBehavior* s = dishesStorage.get();
    return s ? s->Count() : 0;
}

void FoodPlaceTable::Awake() {
    // Hidden until Init knows whether the table is locked.
    if (LockedByXPIndicator* badge = lockedByXPIndicator.get()) badge->gameObject().SetActive(false);
}

// The one place that changes the lock, so the flag, badge, drop zone and visuals stay in step.
void FoodPlaceTable::SetOpen(bool open) {
    isLocked = !open;
    if (LockedByXPIndicator* badge = lockedByXPIndicator.get()) badge->gameObject().SetActive(!open);
    if (EntityStorageExtractorBehavior* zone = dishesExtractor.get()) zone->gameObject().SetActive(open);
    if (Engine::GameObject* v = visuals.get()) v->SetActive(open);
}

void FoodPlaceTable::Init(ChefBarBehavior* chefBar) {
    if (StorageBehavior* s = dishesStorage.get(); s && chefBar) s->requiredResource = chefBar->DishResourceType;
    if (EntityStorageExtractorBehavior* zone = dishesExtractor.get()) zone->SetDestinationStorage(dishesStorage.get());
    // Chairs are shrunk to nothing here because a customer's arrival grows its chair to full size.
    for (TablePositionData& seat : customerPositions)
        if (Engine::GameObject* chair = seat.Chair()) chair->transform().SetLocalScale(Engine::Vector3(0.0f));
    isOcupied = false;
    if (ExperienceController::IsItemUnlocked(lockedByXpItem)) {
        SetOpen(true);
        return;
    }
    SetOpen(false);
    if (LockedByXPIndicator* badge = lockedByXPIndicator.get()) {
        badge->Init(this, lockedByXpItem);
        badge->Show();
    }
}

void FoodPlaceTable::OnObjectUnlocked(LockedByXPItem) {
    isOcupied = false;
    SetOpen(true);
}

void FoodPlaceTable::OcupyTable(FoodPlaceCustomerBehavior* who) {
    customer = who;
    isOcupied = true;
}

// Taken seats are not checked, since a table has one customer at a time. The pointer leads into
// customerPositions, which must not be resized while a customer keeps it.
TablePositionData* FoodPlaceTable::GetAvailablePosition() {
    if (customerPositions.empty()) return nullptr;
    return &customerPositions[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(customerPositions.size())))];
}

// Dishes still in the storage stay there.
void FoodPlaceTable::OnTableReleased() {
    customer = nullptr;
    isOcupied = false;
}

void FoodPlaceTable::Clear() {
    // Comes before the storage is cleared: the dish being eaten has already left the storage, and
    // only the customer can put it away.
    if (FoodPlaceCustomerBehavior* c = customer.get()) c->ResetCustomer();
    // A customer reset elsewhere no longer holds the table.
    OnTableReleased();
    if (StorageBehavior* s = dishesStorage.get()) s->Clear();
}

// Changes just the type the storage asks for; SwapResources hands the storage both the old and the
// new type.
void FoodPlaceTable::UpdateResource(ResourceType resource) {
    if (StorageBehavior* s = dishesStorage.get()) s->requiredResource = resource;
}

void FoodPlaceTable::SwapResources(ResourceType newType, ResourceType prevType) {
    if (StorageBehavior* s = dishesStorage.get()) s->SwapResources(newType, prevType);
}

// The lock and occupied flags are left out because Init sets them.
void FoodPlaceTable::Reflect(Engine::TypeBuilder<FoodPlaceTable>& t) {
    t.Field("lockedByXpItem", &FoodPlaceTable::lockedByXpItem)
        .Field("dishesExtractor", &FoodPlaceTable::dishesExtractor)
        .Field("dishesStorage", &FoodPlaceTable::dishesStorage)
        .Field("customerPositions", &FoodPlaceTable::customerPositions)
        .Field("lockedByXPIndicator", &FoodPlaceTable::lockedByXPIndicator)
        .Field("visuals", &FoodPlaceTable::visuals);
}

}  // namespace Orvane::Kelporia
