/*
 * Turns fillets into dishes and links the dish pile with the tables and the till. Init sets the
 * resource types, subscribes to both piles, hands the bar to its tables and starts
 * ConvertingRoutine, which then loops on its own. The routine counts fillets in
 * ingredientsProcessed and stores one dish per full batch. Waiters' targets come from the table
 * queries, which compare orders with the dishes on each table, and OnCustomerServed turns a served
 * order into money.
 */
#include "characters/foodplace/ChefBarBehavior.h"

#include <algorithm>

#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "characters/workers/WorkerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "progression/ui/CarUIIndicator.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

using FoodPlaceState = FoodPlaceCustomerBehavior::FoodPlaceState;

// Gives zero without a dish pile, as OutMaxCount does, so callers need no null check.
int ChefBarBehavior::OutCount() const {
    const StorageBehavior* s = dishesStorage.get();
    return s ? s->Count() : 0;
}

int ChefBarBehavior::OutMaxCount() const {
    const StorageBehavior* s = dishesStorage.get();
    return s ? s->Capacity() : 0;
}

bool ChefBarBehavior::AreAllTablesUnlocked() const {
    if (tables.size() < 2) return false;
    const FoodPlaceTable* a = tables[0].get();
    const FoodPlaceTable* b = tables[1].get();
    return a && b && !a->IsLocked() && !b->IsLocked();
}

void ChefBarBehavior::Init(EntityStorageExtractorBehavior* ingredientsExtractor, ResourceType ingredientResource,
                           ResourceType dishResource, int cost, MoneyStackBehaviour* moneyStack) {
    moneyStackBehavior = moneyStack;
    BindIntake(ingredientsExtractor);
    ingredientResourceType = ingredientResource;
    DishResourceType = dishResource;
    dishCost = cost;
    InitIngredientsBadge();
    // Testing the connection keeps a repeated Init from subscribing a second time, which would run
    // the handler twice per change.
    if (StorageBehavior* in = ingredientsStorage.get(); in && !ingredientsCountConnection)
        ingredientsCountConnection = in->OnCountChanged.Add(this, [this](int count) {
            if (CarUIIndicator* badge = ingredientsIndicator.get()) badge->UpdateAmount(count);
        });
    if (StorageBehavior* out = dishesStorage.get(); out && !dishesCountConnection)
        dishesCountConnection = out->OnCountChanged.Add(this, [this](int) { RefreshFullIndicator(); });
    SetRequiredResources();
    ingredientsProcessed = 0;
    // The share of the progress bar that one fillet fills: with a conversion rate of 4 it is 0.25.
    inputResRate = 1.0f / static_cast<float>(ConversionRate());
    if (Engine::CanvasGroup* g = progressCanvasGroup.get()) g->SetAlpha(0);
    if (Engine::Canvas* c = progressCanvas.get()) c->SetEnabled(false);
    for (auto& h : tables)
        if (FoodPlaceTable* table = h.get()) table->Init(this);
    // Started last, since the routine reads the resource types, the batch count and inputResRate
    // set above.
    StartConverting();
}

void ChefBarBehavior::SetRequiredResources() {
    if (StorageBehavior* in = ingredientsStorage.get()) in->requiredResource = ingredientResourceType;
    if (StorageBehavior* out = dishesStorage.get()) out->requiredResource = DishResourceType;
}

// Of the two piles, the dish pile is the one rebuilt: 5 old dishes are cleared and 5 of the new
// type requested. The new type must be stored first because FillOutStorage reads DishResourceType,
// and the count is taken before Clear wipes it.
void ChefBarBehavior::InitResources(ResourceType ingredientResource, ResourceType dishResource) {
    ingredientResourceType = ingredientResource;
    DishResourceType = dishResource;
    InitIngredientsBadge();
    SetRequiredResources();
    for (auto& h : tables)
        if (FoodPlaceTable* table = h.get()) table->UpdateResource(dishResource);
    StorageBehavior* out = dishesStorage.get();
    if (!out || out->IsEmpty()) return;
    const int n = out->Count();
    out->Clear();
    FillOutStorage(n);
}

// Exchanges goods already in the piles and on unlocked tables. The bar's own ingredient and dish
// types stay as they are; InitResources changes those.
void ChefBarBehavior::SwapResources(ResourceType newType, ResourceType prevType) {
    if (StorageBehavior* in = ingredientsStorage.get()) in->SwapResources(newType, prevType);
    if (StorageBehavior* out = dishesStorage.get()) out->SwapResources(newType, prevType);
    for (auto& h : tables)
        if (FoodPlaceTable* table = h.get(); table && !table->IsLocked()) table->SwapResources(newType, prevType);
}

FoodPlaceTable* ChefBarBehavior::GetAvailableTable() const {
    for (const auto& h : tables)
        if (FoodPlaceTable* table = h.get(); table && !table->IsLocked() && !table->IsOcupied()) return table;
    return nullptr;
}

bool ChefBarBehavior::HasAvailableTableExtractor() const {
    for (const auto& h : tables) {
        const FoodPlaceTable* table = h.get();
        if (!table || !table->IsOcupied()) continue;
        const FoodPlaceCustomerBehavior* c = table->Customer();
        // A customer waiting for 3 dishes at a table holding 1 still lacks 2, so the answer is
        // true; with 3 on the table it no longer counts. Customers in another state, such as
        // walking to the table, are passed over.
        if (c && c->State == FoodPlaceState::Eating && c->WaitingForFoodAmount() - table->DishesCount() > 0) return true;
    }
    return false;
}

FoodPlaceTable* ChefBarBehavior::GetTargetTable() {
    // Sorts the member list itself, so the list order that GetAvailableTable follows changes too.
    // Tables holding 4, 0 and 2 dishes become 0, 2, 4; if the empty one is not taken, the one with
    // 2 is answered when it is. Two missing tables compare as equal, which std::sort needs for a
    // valid order.
    std::sort(tables.begin(), tables.end(), [](const Engine::Handle<FoodPlaceTable>& a, const Engine::Handle<FoodPlaceTable>& b) {
        const FoodPlaceTable* ta = a.get();
        const FoodPlaceTable* tb = b.get();
        // Missing tables last.
        if (!ta || !tb) return ta && !tb;
        return ta->DishesCount() < tb->DishesCount();
    });
    for (const auto& h : tables)
        if (FoodPlaceTable* table = h.get(); table && table->IsOcupied()) return table;
    return tables.empty() ? nullptr : tables.front().get();
}

EntityStorageExtractorBehavior* ChefBarBehavior::GetTableExtractor() {
    FoodPlaceTable* table = GetTargetTable();
    return table ? table->DishesExtractor() : nullptr;
}

void ChefBarBehavior::OnCustomerServed(FoodPlaceCustomerBehavior* customer) {
    MoneyStackBehaviour* stack = moneyStackBehavior.get();
    if (!stack || !customer) return;
    // The bills start 3 metres above the customer and one unit along the world's z axis. At a dish
    // cost of 5, an order of 3 pays 15.
    const Engine::Vector3 at = customer->transform().position() + Engine::Vector3(0, PAY_HEIGHT, 0) + Engine::Vector3(0, 0, 1);
    stack->AddMoney(dishCost * customer->FoodRequirement, at);
}

void ChefBarBehavior::RemoveWorkerFromExtractor(WorkerBehavior* worker) {
    if (ResourceExtractorBehavior* zone = dishExtractor.get()) zone->OnWorkerDisabled(worker);
}

void ChefBarBehavior::FillOutStorage(int count) { FillStorage(dishesStorage.get(), DishResourceType, count); }

void ChefBarBehavior::RefreshFullIndicator() { dishesFullIndicator.Follow(dishesStorage.get()); }

Engine::Routine ChefBarBehavior::ConvertingRoutine() {
    for (;;) {
        StorageBehavior* out = dishesStorage.get();
        ResourceBehavior* fillet = TakeIngredient(out);
        // With no fillet to work on, the routine must yield before trying again, or the loop would
        // never give the frame back.
        if (!fillet) {
            co_await Engine::WaitForNextFrame();
            continue;
        }
        // A batch count of zero marks the first fillet, which stays on show in
        // firstProcessedResource until the dish is ready.
        const bool first = ingredientsProcessed == 0;
        if (first) {
            // A first fillet left from a cleared batch goes back before a new one is shown.
            ReleaseItem(firstProcessedResource);
            firstProcessedResource = fillet;
        }
        co_await FlyToConvertingPoint(fillet);
        // Later fillets are released once they arrive. The first is not, and clearing the handle
        // leaves it held through firstProcessedResource alone.
        if (!first) ReleaseItem(processedResource);
        processedResource = nullptr;

        const float rate = inputResRate;
        for (float t = preparationDuration; t > 0;) {
            t -= Engine::Time::deltaTime();
            // The clamp makes the last step exactly 1 even when a long frame takes t below zero.
            // With a rate of 0.25, two fillets done and half the time gone, the bar shows 0.5 +
            // 0.125 = 0.625.
            const float part = preparationDuration > 0 ? 1 - std::max(t, 0.0f) / preparationDuration : 1.0f;
            if (Engine::Image* bar = progressFillbar.get())
                bar->SetFillAmount(rate * static_cast<float>(ingredientsProcessed) + rate * part);
            co_await Engine::WaitForNextFrame();
        }

        // At a conversion rate of 4 the fourth fillet completes the batch. The count returns to
        // zero whether or not a dish can be fetched, so the next fillet opens a new batch.
        if (++ingredientsProcessed >= ConversionRate()) {
            ingredientsProcessed = 0;
            ReleaseItem(firstProcessedResource);
            if (ResourceBehavior* dish = ResourceManager::GetResource(DishResourceType)) {
                if (const Engine::Transform* at = convertingPoint.get())
                    dish->transform().SetPositionAndRotation(at->position(), at->rotation());
                StorageBehavior* target = dishesStorage.get();
                // A dish that the pile refuses, or that has no pile to go to, is deactivated
                // rather than left lying at the cutting point.
                if (!target || !target->Store(dish)) dish->gameObject().SetActive(false);
            }
        }
    }
}

void ChefBarBehavior::Clear() {
    ClearCommon();
    if (StorageBehavior* out = dishesStorage.get()) out->Clear();
    ReleaseItem(firstProcessedResource);
    // Goes to zero together with the shown fillet, because ConvertingRoutine takes zero as the
    // sign to put a new one on show.
    ingredientsProcessed = 0;
    for (auto& h : tables)
        if (FoodPlaceTable* table = h.get()) table->Clear();
}

void ChefBarBehavior::OnDestroy() {
    ChefWorkplaceBehavior::OnDestroy();
    // The handler captures this, so it is removed before the bar goes, and the connection is
    // emptied to mark it as gone.
    if (StorageBehavior* out = dishesStorage.get(); out && dishesCountConnection) out->OnCountChanged.Remove(dishesCountConnection);
    dishesCountConnection = {};
}

void ChefBarBehavior::Reflect(Engine::TypeBuilder<ChefBarBehavior>& t) {
    t.Base<ChefWorkplaceBehavior>()
        .Field("clientOrderSize", &ChefBarBehavior::clientOrderSize)
        .Field("tables", &ChefBarBehavior::tables)
        .Field("dishesStorage", &ChefBarBehavior::dishesStorage)
        .Field("dishExtractor", &ChefBarBehavior::dishExtractor)
        .Field("dishesFullIndicator", &ChefBarBehavior::dishesFullIndicator);
}

}  // namespace Orvane::Kelporia
