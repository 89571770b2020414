#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Routine.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia {

class CustomerBehavior;
class FoodPlaceBehavior;

// Brings food customers from the pool "Food Place Customer" into the spawn zone, one every 3 to
// 5 seconds while fewer than the cap have not yet paid. The cap is one until the chef bar's
// first two tables are open.
class FoodPlaceCustomersSpawner : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FoodPlaceCustomersSpawner"; }

    static constexpr const char* POOL_NAME = "Food Place Customer";
    static constexpr float LOOP_WAIT = 0.5f;  // seconds between looks at the cap
    static constexpr float MIN_SPAWN_GAP = 3.0f;
    static constexpr float MAX_SPAWN_GAP = 5.0f;

    int maxFoodCustomers = 0;  // customers at once that have not paid, once two tables are open, >= 0
    Engine::Handle<Engine::BoxCollider> spawnZone;
    std::vector<Engine::Handle<CustomerBehavior>> customersList;  // not yet paid
    std::shared_ptr<Pool> foodPlaceCustomersPool;
    Engine::Handle<FoodPlaceBehavior> foodPlace;
    bool spawnStarted = false;

    int ActiveFoodCustomers() const { return static_cast<int>(customersList.size()); }
    int CurrentMaxCustomers() const;

    void Awake() override;
    // Once only: remembers the food place and starts bringing customers in.
    void StartSpawning(FoodPlaceBehavior* foodPlace);
    bool IsCustomerRequried() const { return ActiveFoodCustomers() < CurrentMaxCustomers(); }
    // A random point of the spawn zone's box around the zone object, on the ground.
    Engine::Vector3 GetRandomSpawnPoint() const;
    // The customer paid or went back to its pool: it no longer counts against the cap.
    void OnCustomerReset(CustomerBehavior* customer);
    void HideCustomers();
    void ShowCustomers();

    static void Reflect(Engine::TypeBuilder<FoodPlaceCustomersSpawner>& t);

private:
    Engine::Routine SpawnRoutine();
};

}  // namespace Orvane::Kelporia
