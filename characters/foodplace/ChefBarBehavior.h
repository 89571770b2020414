#pragma once
#include <vector>

#include "characters/foodplace/ChefWorkplaceBehavior.h"
#include "framework/core/DuoInt.h"
#include "resources/carried/StorageFullIndicator.h"
#include "resources/zones/ResourceExtractorBehavior.h"

namespace Orvane::Kelporia {

class FoodPlaceCustomerBehavior;
class FoodPlaceTable;
class MoneyStackBehaviour;
class WorkerBehavior;

// The sushi bar: its chef turns `conversionRate` fillets into one dish for the waiters. It owns
// the food place's tables, answers which table is free or needs dishes, and is paid for every
// customer served.
class ChefBarBehavior : public ChefWorkplaceBehavior {
public:
    const char* TypeName() const override { return "ChefBarBehavior"; }

    static constexpr float PAY_HEIGHT = 3.0f;  // metres above the customer where the bills appear

    DuoInt clientOrderSize;  // dishes a customer orders, both ends included
    std::vector<Engine::Handle<FoodPlaceTable>> tables;  // at least two; the first two gate the customer cap
    Engine::Handle<StorageBehavior> dishesStorage;
    Engine::Handle<ResourceExtractorBehavior> dishExtractor;  // where waiters take dishes
    StorageFullIndicator dishesFullIndicator;

    ResourceType DishResourceType = ResourceType::None;
    int dishCost = 0;         // price of one dish
    float inputResRate = 1;   // 1 / conversionRate
    Engine::Handle<MoneyStackBehaviour> moneyStackBehavior;

    const DuoInt& ClientOrderSize() const { return clientOrderSize; }
    StorageBehavior* DishesStorage() const { return dishesStorage.get(); }
    ResourceExtractorBehavior* DishExtractor() const { return dishExtractor.get(); }
    std::vector<Engine::Handle<FoodPlaceTable>>& Tables() { return tables; }
    int OutCount() const override;
    int OutMaxCount() const override;
    // The first two tables are both open.
    bool AreAllTablesUnlocked() const;
    // The batch's first fillet, kept on show at the cutting point.
    ResourceBehavior* FirstProcessedResource() const { return firstProcessedResource.get(); }

    void Init(EntityStorageExtractorBehavior* ingredientsExtractor, ResourceType ingredientResource, ResourceType dishResource,
              int cost, MoneyStackBehaviour* moneyStack);
    void InitResources(ResourceType ingredientResource, ResourceType dishResource);
    void SwapResources(ResourceType newType, ResourceType prevType);
    // The first table, in list order, neither locked nor taken; null when none.
    FoodPlaceTable* GetAvailableTable() const;
    // Some seated customer still waits for more dishes than its table holds.
    bool HasAvailableTableExtractor() const;
    // Sorts the tables by dishes, fewest first, and answers the first taken one (the first
    // table when none is taken).
    FoodPlaceTable* GetTargetTable();
    EntityStorageExtractorBehavior* GetTableExtractor();
    // Pays the whole order of the customer into the food place's money stack.
    void OnCustomerServed(FoodPlaceCustomerBehavior* customer);
    void RemoveWorkerFromExtractor(WorkerBehavior* worker);
    void FillOutStorage(int count) override;
    // Both piles emptied, the items in work back to their pools, every table cleared (its
    // customer reset, its dishes dropped).
    void Clear() override;

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ChefBarBehavior>& t);

protected:
    Engine::Routine ConvertingRoutine() override;

private:
    void RefreshFullIndicator();
    void SetRequiredResources();

    Engine::Handle<ResourceBehavior> firstProcessedResource;
    Engine::Connection dishesCountConnection{};
};

}  // namespace Orvane::Kelporia
