#pragma once
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "port/upgrades/TreasureSettings.h"
#include "resources/items/ResourceType.h"

namespace Orvane {
class Pool;
class TweenCase;
}  // namespace Orvane

namespace Orvane::Kelporia {

class PierBehavior;
class ShipBodyBehavior;
class ShipPartBehavior;
class ShipPileComplex;
class ShipUpgrade;
class WorkerBehavior;
struct ShipPartData;

// The ship of a pier. It lies at the dock with its cargo full; once the cargo is empty and
// nobody is aboard it raises its bridge, sails out to the pier's spawn point, is refilled there,
// sails back, drops its bridge and is available again once the navigation mesh knows its deck.
// It is built from its pier's ship upgrade: a hull and the parts installed on it.
class ShipBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "ShipBehavior"; }

    static constexpr float TREASURE_SPAWN_COOLDOWN = 60.0f;  // seconds between two chests of any ship
    static constexpr float SAILING_SPEED = 40.0f;            // metres a second, out and back
    static constexpr float EMERGENCY_CHECK_DELAY = 20.0f;    // seconds between checks
    static constexpr float EMERGENCY_CONFIRM_DELAY = 10.0f;  // seconds the ship must stay empty and available
    // Game time before which no chest is placed; shared by all ships.
    static inline float lastTreasureSpawnTime = std::numeric_limits<float>::lowest();

    Engine::Handle<Engine::Transform> cameraTarget;  // the camera's target while there is no hull

    Engine::Event<> OnDeparted;  // it starts leaving
    Engine::Event<> OnArrived;   // it is ready at the dock
    Engine::Event<> OnEmptied;   // its cargo became empty
    Engine::Event<> onNewPartInstalled;

    PierBehavior* Pier() const { return pier.get(); }
    ResourceType Resource() const { return resource; }
    void SetResource(ResourceType value) { resource = value; }
    const TreasureSettings& GetTreasureSettings() const { return treasureSettings; }
    ShipBodyBehavior* ShipBody() const { return shipBody.get(); }
    float FishingTime() const { return fishingTime; }
    bool IsAvailable() const { return isAvailable; }
    // Writes the flag and opens or closes the cargo's pick-up zone with it.
    void SetIsAvailable(bool value);
    bool CanDepart() const { return canDepart; }
    bool IsEmpty() const;
    ShipPileComplex* PileComplex() const;
    int DockPartAmount() const;
    // The chest now on deck, or null.
    Engine::GameObject* Treasure() const { return treasureRef.get(); }
    bool IsSailing() const;

    // Builds hull and parts from the upgrade's saved choices and registers the ship under its type.
    void SetUpgrade(ShipUpgrade* upgrade);
    // Keeps the pier, the fish and the treasure settings; moves the ship to the dock and, with a
    // hull, sets it up there full.
    void Initialize(PierBehavior* owner, ResourceType type, const TreasureSettings& settings);
    void UpdateResource(ResourceType type) { resource = type; }
    // Starts a departure; nothing while departures are refused.
    void DepartPier();
    // Refills and sails back (the pier calls it once the ship has sailed out).
    void ReturnToPier();
    // Sails in from the spawn point; `onArrived` when it reaches the dock.
    void ArriveFromSpawnPoint(std::function<void()> onArrived);
    // Stops, resets the bridge and hides the ship.
    void Disable();
    // Stops, removes the chest and empties the cargo.
    void Clear();
    void Stop();
    void HideTreasure();
    void RemoveWorkerFromExtractors(WorkerBehavior* worker);
    void RemoveWorker(WorkerBehavior* worker);
    // The cargo, or null when it is empty.
    ShipPileComplex* GetNonEmptyPileComplex() const;
    ShipPileComplex* GetRandomPileComplex() const;
    Engine::Transform* GetTreasureSpawnTranform() const;

    // The ship-part choice: StartUpgrade, any number of TryShipPart, one InstallShipPart, ResetResources.
    Engine::Vector3 StartUpgrade();
    void TryShipPart(const ShipPartData& data);
    void InstallShipPart(const ShipPartData& data);
    void ResetResources();

    // The hull's bridge is down (its clip's event).
    void OnBridgeDropped();
    // An object left the hull's trigger volume, or a worker was taken off it.
    void OnObjectLeft();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<ShipBehavior>& t);

private:
    void InitShipWithBody();
    void OnPileEmptied();
    void TryToSpawnTreasure();
    void DisableTreasure();
    // Destroys the hull (with its parts and preview) and forgets it.
    void DestroyBody();
    void AttachBody(ShipBodyBehavior* body, bool animate);
    // The part of the option's template, initialised with the option; null (logged) without one.
    ShipPartBehavior* SpawnPart(const ShipPartData& data);
    // Puts a spawned hull in place of the current one; a part that is no hull is dropped (false).
    bool ReplaceBodyWith(ShipPartBehavior& part);
    void CompleteArrival();
    void KillMovement();
    float SailingTime() const;
    Engine::Vector3 DockPosition() const;
    Engine::Vector3 SpawnPosition() const;
    Engine::Routine EmergencyCheck();

    Engine::Handle<PierBehavior> pier;
    ResourceType resource = ResourceType::None;
    TreasureSettings treasureSettings;
    std::shared_ptr<Pool> treasureChestPool;
    Engine::Handle<Engine::GameObject> treasureRef;
    std::shared_ptr<TweenCase> movementCase;
    Engine::Handle<ShipBodyBehavior> shipBody;
    float fishingTime = 0;  // seconds
    bool isAvailable = false;
    bool canDepart = true;
    Engine::RoutineHandle emergencyRoutine;
    Engine::Connection pileEmptied{};
    Engine::Handle<Engine::Component> pileEmptiedSource;  // the storage pileEmptied is bound to
};

}  // namespace Orvane::Kelporia
