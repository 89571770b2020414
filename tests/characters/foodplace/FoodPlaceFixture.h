#pragma once
#include <memory>
#include <string>

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/ChefConverterBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "characters/foodplace/FoodPlaceCustomersSpawner.h"
#include "characters/foodplace/FoodPlaceTable.h"
#include "engine/navigation/NavMeshSurface.h"
#include "port/level/PierBehavior.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/PrefabUpgrade.h"
#include "progression/experience/ExperienceController.h"
#include "resources/items/ResourceManager.h"
#include "tests/resources/money/MoneyFixture.h"

namespace Orvane::Kelporia {
class SimpleWorkerBehavior;
}

namespace Orvane::Kelporia::Testing {

// A food place on open ground, on top of the money fixture: item pools of blue fish, fillets
// and the first sushi (price 12), a chef converter and a chef bar template (piles of ten, a
// quarter-second preparation, a fast flight), the bar's two tables (the second locked until
// level 3), a pool of food customers, the three upgrades of dock 3 and the navigation mesh.
//
// Layout (metres): the chef bar at the origin, its tables 5 in front (z = -5) at x = -3 and 3,
// their seats 1 to either side; the converter at (0, 0, 8); the spawn zone around (0, 0, -12).
class FoodPlaceTest : public MoneyTest {
protected:
    static constexpr int kDishPrice = 12;
    static constexpr int kPileSize = 10;

    FoodPlaceTest();
    ~FoodPlaceTest() override;

    // The food place of dock 3, Init as its pier does. The chef bar's stages use `barTemplate`:
    // "Bar" (one fillet a dish) or "Bar Triple" (three).
    FoodPlaceBehavior& MakeFoodPlace(bool opened = true, int maxCustomers = 3);
    // Wakes the agents as the level does once its mesh is built.
    void BuildNavMesh();
    void SetLevel(int level);

    ChefBarBehavior* Bar() const { return place ? place->ChefBar() : nullptr; }
    ChefConverterBehavior* Converter() const { return place ? place->Converter() : nullptr; }
    FoodPlaceTable* TableAt(int i) const;
    // A food customer from the pool, spawned and started as the spawner does.
    FoodPlaceCustomerBehavior* SpawnCustomer(const Engine::Vector3& at = {0, 0, -10});
    int ActiveCustomers() const;
    int ActiveItems(ResourceType type) const;
    // A waiter standing idle at `at`, with a stack of `capacity`.
    SimpleWorkerBehavior* MakeWaiter(const Engine::Vector3& at, int capacity = 4);
    std::string LogText() const;

    std::string barTemplate = "Bar";
    std::shared_ptr<PrefabUpgrade> converterUpgrade, chefBarUpgrade;
    std::shared_ptr<PierWorkersUpdate> waitersUpgrade;
    ExperienceController* experience = nullptr;
    Engine::NavMeshSurface* surface = nullptr;
    PierBehavior* pier = nullptr;
    FoodPlaceBehavior* place = nullptr;
    MoneyStackBehaviour* stack = nullptr;
    FoodPlaceCustomersSpawner* spawner = nullptr;
    EntityStorageExtractorBehavior* barIntake = nullptr;
    EntityStorageExtractorBehavior* converterIntake = nullptr;
    std::shared_ptr<Pool> customerPool;
};

}  // namespace Orvane::Kelporia::Testing
