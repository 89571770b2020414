/*
 * Keeps the food place supplied with customers through one endless coroutine, which StartSpawning
 * launches once. Every half second it drops dead handles, compares the list of unserved customers
 * with the current cap, and takes one from the pool if there is room and the random gap has
 * passed. Customers remove themselves through OnCustomerReset, which makes room for the next.
 */
#include "characters/foodplace/FoodPlaceCustomersSpawner.h"

#include <algorithm>

#include "characters/foodplace/ChefBarBehavior.h"
#include "characters/foodplace/FoodPlaceBehavior.h"
#include "characters/foodplace/FoodPlaceCustomerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"

namespace Orvane::Kelporia {

// With maxFoodCustomers at 4, the cap is 1 while a table is locked or the chef bar is missing, and
// 4 afterwards.
int FoodPlaceCustomersSpawner::CurrentMaxCustomers() const {
    const FoodPlaceBehavior* place = foodPlace.get();
    const ChefBarBehavior* bar = place ? place->ChefBar() : nullptr;
    return bar && bar->AreAllTablesUnlocked() ? maxFoodCustomers : 1;
}

void FoodPlaceCustomersSpawner::Awake() { foodPlaceCustomersPool = PoolManager::GetPoolByName(POOL_NAME); }

void FoodPlaceCustomersSpawner::StartSpawning(FoodPlaceBehavior* place) {
    // A later call changes nothing, not even the remembered food place.
    if (spawnStarted) return;
    spawnStarted = true;
    foodPlace = place;
    StartCoroutine(SpawnRoutine());
}

Engine::Routine FoodPlaceCustomersSpawner::SpawnRoutine() {
    float nextSpawnTime = 0;
    // Covers a start before Awake, or a pool that could not be found then.
    if (!foodPlaceCustomersPool) foodPlaceCustomersPool = PoolManager::GetPoolByName(POOL_NAME);
    if (!foodPlaceCustomersPool) {
        Engine::Debug::LogError("[Food Place Customers Spawner]: There is no pool \"{}\"", POOL_NAME);
        co_return;
    }
    for (;;) {
        // A destroyed customer never reports back, and its dead handle would hold a place under
        // the cap for good.
        std::erase_if(customersList, [](const Engine::Handle<CustomerBehavior>& h) { return !h.get(); });
        // The time is tested only every 0.5 s, so gaps round up: a spawn at 10.0 with a gap of 3.2
        // is due at 13.2 and comes at about 13.5.
        if (IsCustomerRequried() && nextSpawnTime < Engine::Time::timeSinceLevelLoad()) {
            Engine::GameObject* go = foodPlaceCustomersPool->GetPooledObject(true);
            FoodPlaceCustomerBehavior* customer = go ? go->GetComponent<FoodPlaceCustomerBehavior>() : nullptr;
            if (customer) {
                customer->Spawn(GetRandomSpawnPoint(), true);
                customer->StartBehaviour(foodPlace.get());
                customersList.emplace_back(customer);
                nextSpawnTime = Engine::Time::timeSinceLevelLoad() + Engine::Random::Range(MIN_SPAWN_GAP, MAX_SPAWN_GAP);
            } else if (go) {
                Engine::Debug::LogError("[Food Place Customers Spawner]: '{}' is no food place customer", go->name());
                // The next spawn time is left alone, so the following look tries again.
                go->SetActive(false);
            }
        }
        co_await Engine::WaitForSeconds(LOOP_WAIT);
    }
}

// A zone at x = 10 with size 4 gives x from 8 to 12. Without a zone, the size is zero and the
// spawner's own x and z are used.
Engine::Vector3 FoodPlaceCustomersSpawner::GetRandomSpawnPoint() const {
    const Engine::BoxCollider* zone = spawnZone.get();
    const Engine::Vector3 origin = zone ? zone->transform().position() : transform().position();
    const Engine::Vector3 size = zone ? zone->size() : Engine::Vector3(0.0f);
    const float x = origin.x + Engine::Random::Range(-size.x / 2, size.x / 2);
    const float z = origin.z + Engine::Random::Range(-size.z / 2, size.z / 2);
    return {x, 0.0f, z};
}

// An unknown customer is ignored, as the same one may report more than once.
void FoodPlaceCustomersSpawner::OnCustomerReset(CustomerBehavior* customer) {
    auto it = std::find_if(customersList.begin(), customersList.end(),
                           [customer](const Engine::Handle<CustomerBehavior>& h) { return h.get() == customer; });
    if (it != customersList.end()) customersList.erase(it);
}

// Reaches only listed customers; those already served and walking out are left as they are.
void FoodPlaceCustomersSpawner::HideCustomers() {
    for (const auto& h : customersList)
        if (CustomerBehavior* c = h.get()) c->Hide();
}

void FoodPlaceCustomersSpawner::ShowCustomers() {
    for (const auto& h : customersList)
        if (CustomerBehavior* c = h.get()) c->Show();
}

void FoodPlaceCustomersSpawner::Reflect(Engine::TypeBuilder<FoodPlaceCustomersSpawner>& t) {
    t.Field("maxFoodCustomers", &FoodPlaceCustomersSpawner::maxFoodCustomers).Field("spawnZone", &FoodPlaceCustomersSpawner::spawnZone);
}

}  // namespace Orvane::Kelporia
