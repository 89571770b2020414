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

class MarketCustomerBehavior;
class MarketPlaceBehavior;

// Brings market customers from the pool "Market Customer" into the spawn zone, one every 3 to 5
// seconds while fewer than the cap are on their way to or at a stall.
class MarketCustomersSpawner : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "MarketCustomersSpawner"; }

    static constexpr const char* POOL_NAME = "Market Customer";
    static constexpr float LOOP_WAIT = 0.5f;  // seconds between looks at the cap
    static constexpr float MIN_SPAWN_GAP = 3.0f;
    static constexpr float MAX_SPAWN_GAP = 5.0f;

    int maxMarketCustomers = 0;  // customers at once that have not left their stall, >= 0
    Engine::Handle<Engine::BoxCollider> spawnZone;
    std::vector<Engine::Handle<MarketCustomerBehavior>> customersList;  // not yet past their stall
    std::shared_ptr<Pool> marketCustomersPool;
    Engine::Handle<MarketPlaceBehavior> marketPlace;
    bool spawnStarted = false;
    bool isCustomersHidden = false;
    int activeMarketCustomers = 0;

    // Once only: remembers the market place and starts bringing customers in.
    void StartSpawning(MarketPlaceBehavior* marketPlace);
    // The customer left its stall: it no longer counts against the cap.
    void OnCustomerReset(MarketCustomerBehavior* customer);
    // Re-targets every listed customer.
    void OnMarketUpdated();
    // A random point of the spawn zone's box around the zone object, on the ground.
    Engine::Vector3 GetRandomSpawnPoint() const;
    void HideCustomers();
    void ShowCustomers();

    static void Reflect(Engine::TypeBuilder<MarketCustomersSpawner>& t);

private:
    Engine::Routine SpawnRoutine();
    Engine::Routine StartGate();
    void Prune();
};

}  // namespace Orvane::Kelporia
