/*
 * Brings pooled customers into the market from one endless routine. The routine first passes a
 * tutorial gate, then finds its pool, then looks twice a second whether the cap and the spawn time
 * allow another customer. A customer is counted and listed before its behaviour starts, and
 * OnCustomerReset undoes both when it is done with its stall. The list also serves re-targeting,
 * hiding and showing, which drop dead handles before they walk it.
 */
#include "characters/market/MarketCustomersSpawner.h"

#include <algorithm>

#include "characters/market/MarketCustomerBehavior.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialController.h"

namespace Orvane::Kelporia {

void MarketCustomersSpawner::StartSpawning(MarketPlaceBehavior* place) {
    // The market place calls this both when the dock opens and when the navigation mesh is ready;
    // the flag keeps a second loop from running beside the first.
    if (spawnStarted) return;
    spawnStarted = true;
    marketPlace = place;
    StartCoroutine(SpawnRoutine());
}

namespace {

// The second pier's tutorial when it is registered; a level without one holds nobody back.
ITutorial* SecondDockTutorial() {
    for (ITutorial* t : TutorialController::RegisteredTutorials())
        if (t && t->GetTutorialID() == TutorialID::SecondDock) return t;
    return nullptr;
}

}  // namespace

// Returns at once when there is no second pier tutorial or it is finished; otherwise it holds the
// spawn routine until the tutorial shows some progress.
Engine::Routine MarketCustomersSpawner::StartGate() {
    co_await Engine::WaitForNextFrame();
    ITutorial* tutorial = SecondDockTutorial();
    if (!tutorial || tutorial->IsFinished()) co_return;
    while (tutorial->Progress() == 0) {
        co_await Engine::WaitForSeconds(LOOP_WAIT);
        // Looked up again after each wait, because the tutorial may have been unregistered
        // meanwhile and the old pointer must not be used.
        tutorial = SecondDockTutorial();
        if (!tutorial) co_return;
    }
}

Engine::Routine MarketCustomersSpawner::SpawnRoutine() {
    // Zero lets the first customer come as soon as the gate opens.
    float nextSpawnTime = 0;
    co_await StartGate();
    if (!marketCustomersPool) marketCustomersPool = PoolManager::GetPoolByName(POOL_NAME);
    if (!marketCustomersPool) {
        Engine::Debug::LogError("[Market Customers Spawner]: There is no pool \"{}\"", POOL_NAME);
        co_return;
    }
    for (;;) {
        // A customer spawned at 20.0 with a gap of 3.7 sets the next time to 23.7, and the first
        // look after that moment brings the next one. At the cap, the elapsed time simply waits
        // for a free place.
        if (activeMarketCustomers < maxMarketCustomers && nextSpawnTime < Engine::Time::timeSinceLevelLoad()) {
            Engine::GameObject* go = marketCustomersPool->GetPooledObject(true);
            MarketCustomerBehavior* customer = go ? go->GetComponent<MarketCustomerBehavior>() : nullptr;
            if (customer) {
                // Counted and listed first: a customer that finds no stall leaves the count at once.
                ++activeMarketCustomers;
                customersList.emplace_back(customer);
                customer->Spawn(GetRandomSpawnPoint(), true);
                customer->StartBehaviour(marketPlace.get());
                nextSpawnTime = Engine::Time::timeSinceLevelLoad() + Engine::Random::Range(MIN_SPAWN_GAP, MAX_SPAWN_GAP);
                // Customers brought in while the others are hidden must be hidden too. One whose
                // object is already inactive again after StartBehaviour is left alone.
                if (isCustomersHidden && go->activeInHierarchy()) customer->Hide();
            } else if (go) {
                Engine::Debug::LogError("[Market Customers Spawner]: '{}' is no market customer", go->name());
                go->SetActive(false);
            }
        }
        co_await Engine::WaitForSeconds(LOOP_WAIT);
    }
}

void MarketCustomersSpawner::OnCustomerReset(MarketCustomerBehavior* customer) {
    // The floor keeps the count at 0 when a reset arrives with nothing counted.
    activeMarketCustomers = std::max(0, activeMarketCustomers - 1);
    auto it = std::find_if(customersList.begin(), customersList.end(),
                           [customer](const Engine::Handle<MarketCustomerBehavior>& h) { return h.get() == customer; });
    if (it != customersList.end()) customersList.erase(it);
}

void MarketCustomersSpawner::Prune() {
    std::erase_if(customersList, [](const Engine::Handle<MarketCustomerBehavior>& h) { return !h.get(); });
}

void MarketCustomersSpawner::OnMarketUpdated() {
    Prune();
    // A customer may leave the list while it is re-targeted.
    const auto snapshot = customersList;
    for (const auto& h : snapshot)
        if (MarketCustomerBehavior* c = h.get()) c->OnMarketUpdated();
}

// The box reaches half its size to each side along the world axes: a width of 10 around x = 4
// gives x from -1 to 9. Without a zone the size is zero, so the point is the spawner's own x and
// z.
Engine::Vector3 MarketCustomersSpawner::GetRandomSpawnPoint() const {
    const Engine::BoxCollider* zone = spawnZone.get();
    const Engine::Vector3 origin = zone ? zone->transform().position() : transform().position();
    const Engine::Vector3 size = zone ? zone->size() : Engine::Vector3(0.0f);
    const float x = origin.x + Engine::Random::Range(-size.x / 2, size.x / 2);
    const float z = origin.z + Engine::Random::Range(-size.z / 2, size.z / 2);
    return {x, 0.0f, z};
}

void MarketCustomersSpawner::HideCustomers() {
    // The flag outlasts this call: SpawnRoutine reads it to hide customers that arrive later.
    isCustomersHidden = true;
    Prune();
    for (const auto& h : customersList)
        if (MarketCustomerBehavior* c = h.get()) c->Hide();
}

void MarketCustomersSpawner::ShowCustomers() {
    isCustomersHidden = false;
    Prune();
    for (const auto& h : customersList)
        if (MarketCustomerBehavior* c = h.get()) c->Show();
}

void MarketCustomersSpawner::Reflect(Engine::TypeBuilder<MarketCustomersSpawner>& t) {
    t.Field("maxMarketCustomers", &MarketCustomersSpawner::maxMarketCustomers).Field("spawnZone", &MarketCustomersSpawner::spawnZone);
}

}  // namespace Orvane::Kelporia
