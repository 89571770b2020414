#pragma once
#include <memory>
#include <vector>

#include "engine/animation/SimpleAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/time/Routine.h"
#include "framework/core/SimpleCallback.h"
#include "framework/pool/ObjectTemplate.h"
#include "port/level/GameplayLayerBehavior.h"
#include "port/upgrades/UpgradeType.h"
#include "progression/experience/LockedByXPItem.h"
#include "resources/items/ResourceRelation.h"
#include "resources/items/ResourceType.h"

namespace Engine {
class NavMeshObstacle;
}

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia {

class MultiUpgradePurchaseZoneBehavior;
class PierVisualsTier;
class PierWorkersUpdate;
class ShipBehavior;
class ShipUpgrade;
class UpgradePurchaseZoneBehavior;
class WorkersManager;
struct ResourceData;

// A dock of the seaport: where its ship berths and is unloaded. The base keeps the ship and its
// pool, the dock's two purchase zones, its crew, gate, closed sign, navigation colliders and the
// fish the ship brings; the pier kinds add what their dock feeds.
class PierBehavior : public GameplayLayerBehavior {
public:
    const char* TypeName() const override { return "PierBehavior"; }

    static constexpr float OPEN_DELAY = 3.6f;  // seconds from the gate's animation to the opened dock

    Engine::Handle<MultiUpgradePurchaseZoneBehavior> shipUpgradePoint;
    Engine::Handle<UpgradePurchaseZoneBehavior> workersUpgradePoint;
    Engine::Handle<Engine::Transform> closedSign;
    Engine::Handle<Engine::NavMeshObstacle> closedSignObstacle;
    Engine::Handle<Engine::GameObject> barriersObject;
    Engine::Handle<Engine::SimpleAnimation> gateAnimation;
    std::vector<Engine::Handle<Engine::Collider>> navigationColliders;
    Engine::Handle<Engine::Transform> lockedIndicatorPoint;
    Engine::Handle<Engine::Transform> shipSpawnPosition;
    Engine::Handle<Engine::Transform> shipDockPositon;
    Engine::Handle<WorkersManager> workerManager;
    std::vector<ResourceRelation> resourceRelations;
    Engine::Handle<CoffeePointBehavior> coffeePointBehavior;
    UpgradeType workersUpgradeType = UpgradeType::None;
    UpgradeType shipUpgradeType = UpgradeType::None;
    LockedByXPItem dockLockedByXpType = LockedByXPItem::None;
    Engine::Handle<PierVisualsTier> pierVisuals;
    ObjectTemplate pierVisualsPrefab;

    MultiUpgradePurchaseZoneBehavior* ShipUpgradePoint() const { return shipUpgradePoint.get(); }
    UpgradePurchaseZoneBehavior* WorkersUpgradePoint() const { return workersUpgradePoint.get(); }
    Engine::Transform* ClosedSign() const { return closedSign.get(); }
    Engine::SimpleAnimation* GateAnimation() const { return gateAnimation.get(); }
    WorkersManager* GetWorkersManager() const { return workerManager.get(); }
    ShipBehavior* Ship() const { return ship.get(); }
    LockedByXPItem DockLockedByXpType() const { return dockLockedByXpType; }
    PierWorkersUpdate* WorkersUpgrade() const { return workersUpgrade; }
    ShipUpgrade* GetShipUpgrade() const { return shipUpgrade; }
    Engine::Vector3 LockedZonePosition() const;
    Engine::Vector3 ShipSpawnPosition() const;
    Engine::Vector3 ShipDockPosition() const;
    int WorkersAmount() const;
    // The fish the ship brings (null before Init).
    const ResourceData* BaseResource() const { return baseResource; }
    void SetBaseResource(const ResourceData* value) { baseResource = value; }
    ResourceType BaseResourceType() const;
    ResourceType PrevResourceType() const { return prevResourceType; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    bool IsOpened() const { return isActive; }
    const std::shared_ptr<Pool>& ShipPool() const { return shipPool; }

    // Takes the dock's data, its upgrades and fish, and starts open or closed.
    virtual void Init(const PierData* data, bool isOpened);
    virtual void ActivateTutorial() {}
    // The ship's fish changes: the crew, the ship and the player's carried items follow.
    virtual void OnResourceUpdate(const ResourceData* basicResource);
    virtual void SimpleInit(bool isAvailable);
    virtual void InitClosed(bool tutor);
    // Opens the dock while playing: the gate now, the rest OPEN_DELAY seconds later.
    virtual void SimpleOpen();
    virtual void Clear();
    virtual void EnableNavMeshComponents();
    virtual void InitCoffePoint() {}

    void SpawnShip(bool upgrade = false);
    // Takes the docked ship's cargo zone as the crew's source and tells the crew.
    void InitShipBody();
    void InitCoffePointInternal();
    void StartCoffeeEffect();
    void CompleteCoffeeEffect();
    // A fish other than the current one: OnResourceUpdate with its data.
    void OnBasicResourceChanged(ResourceType resource);
    void OnShipUpgraded();
    void OnShipDeparted(ShipBehavior* departed);
    void OnShipDepartStarted(ShipBehavior*) {}
    void HideShipIndicator() {}
    void SpawnWorkers();
    void ApplySpeedBoost(float boostValue);
    void ApplyWorkersSpeedBoost(float boostValue) { ApplySpeedBoost(boostValue); }
    void SetLockedByXPValues(LockedByXPItem item) { dockLockedByXpType = item; }
    // Replaces the ship by a fresh one of the upgrade's current stage (nothing in the cycle uses it).
    void ReplaceShip();
    // Calls back once the tutorial camera is free; at once when `animate` is false or the camera
    // is free already.
    void WaitUntillCameraAvailable(bool animate, SimpleCallback callback);

    // Layer operations: the source is the docked ship's cargo zone.
    void RemoveWorkerFromPileExtractor(WorkerBehavior* worker) override;
    bool IsInsideTurningZone(const Engine::Vector3& position) const override;
    Engine::Vector3 GetRandomTurningPoint() const override;
    EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior*) override { return nullptr; }
    // The base pier has nowhere to deliver; the pier kinds say where theirs go.
    bool HasAvailableExtractor(WorkerBehavior*) override { return false; }
    ResourcePileExtractorBehavior* GetSourcePileExtractor(WorkerBehavior*) override { return PileExtractor(); }
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override;
    int GetTheMostExpenciveUpgradePrice() const override;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<PierBehavior>& t);

protected:
    void InitUpgrades();
    // The steps of the opening that follow the gate.
    void CompleteOpening();
    // The connected kinds of a fish, or null without a relation.
    const ResourceRelation* FindRelation(ResourceType fish) const;
    // Positions both relations share: extra kinds of the longer list are left alone.
    static std::size_t SharedPositions(const ResourceRelation* a, const ResourceRelation* b);
    Engine::Routine CameraAvailableRoutine(bool animate, SimpleCallback callback);

    Engine::Handle<ShipBehavior> ship;
    PierWorkersUpdate* workersUpgrade = nullptr;  // owned by the registry
    ShipUpgrade* shipUpgrade = nullptr;           // owned by the registry
    const ResourceData* baseResource = nullptr;   // owned by the resource database
    bool isActive = false;
    std::shared_ptr<Pool> shipPool;
    int workersCounter = 0;
    ResourceType prevResourceType = ResourceType::None;
    Engine::Connection shipUpgraded{};
    bool coffeeInitialised = false;
};

}  // namespace Orvane::Kelporia
