#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "port/level/PierBehavior.h"
#include "port/upgrades/UpgradeType.h"
#include "progression/experience/IXPLockable.h"
#include "progression/experience/LockedByXPItem.h"

namespace Orvane::Kelporia {

class ContainerBehavior;
class ContainerUpgrade;
class EntityStorageExtractorBehavior;
class LockedByXPIndicator;
class MoneyStackBehaviour;
class UpgradePurchaseZoneBehavior;

// The first dock: its crew and the player carry the unloaded fish into up to two shipping
// containers on the quay, each paying the fish's price per item into its own money stack. The
// second container waits behind an experience lock; each container has its own upgrade zone,
// and an upgrade puts the larger model of the new stage in its place with the same load.
class ContainersPierBehavior : public PierBehavior, public IXPLockable {
public:
    const char* TypeName() const override { return "ContainersPierBehavior"; }
    static void Reflect(Engine::TypeBuilder<ContainersPierBehavior>& t);

    static constexpr float CONTAINERS_ARRIVAL_DELAY = 3.6f;  // seconds from the gate to the containers' arrival

    Engine::Handle<UpgradePurchaseZoneBehavior> firstContainerUpgradePoint;
    Engine::Handle<EntityStorageExtractorBehavior> firstContainerExtractorBehavior;
    Engine::Handle<Engine::Transform> firstContainerSpawnPosition;
    Engine::Handle<Engine::Transform> firstContainerParkPositon;
    Engine::Handle<UpgradePurchaseZoneBehavior> seconContainerUpgradePoint;
    Engine::Handle<EntityStorageExtractorBehavior> secondContainerExtractorBehavior;
    Engine::Handle<Engine::Transform> seconContainerSpawnPosition;
    Engine::Handle<Engine::Transform> seconContainerParkPositon;
    Engine::Handle<LockedByXPIndicator> secondContainerLockedByXPIndicator;
    Engine::Handle<MoneyStackBehaviour> secondMoneyStack;

    UpgradePurchaseZoneBehavior* FirstContainerUpgradePoint() const { return firstContainerUpgradePoint.get(); }
    EntityStorageExtractorBehavior* FirstContainerExtractor() const { return firstContainerExtractorBehavior.get(); }
    Engine::Vector3 FirstContainerSpawnPosition() const { return PositionOf(firstContainerSpawnPosition); }
    Engine::Vector3 FirstContainerParkPosition() const { return PositionOf(firstContainerParkPositon); }
    UpgradePurchaseZoneBehavior* SecondContainerUpgradePoint() const { return seconContainerUpgradePoint.get(); }
    EntityStorageExtractorBehavior* SecondContainerExtractor() const { return secondContainerExtractorBehavior.get(); }
    Engine::Vector3 SecondContainerSpawnPosition() const { return PositionOf(seconContainerSpawnPosition); }
    Engine::Vector3 SecondContainerPartPosition() const { return PositionOf(seconContainerParkPositon); }
    MoneyStackBehaviour* SecondMoneyStack() const { return secondMoneyStack.get(); }
    ContainerBehavior* FirstContainer() const { return firstContainer.get(); }
    ContainerBehavior* SecondContainer() const { return secondContainer.get(); }
    UpgradeType FirstContainerUpgradeType() const { return firstContainerUpgradeType; }
    UpgradeType SecondContainerUpgradeType() const { return secondContainerUpgradeType; }
    LockedByXPItem SecondContainerLockedByXPItem() const { return secondContainerLockedByXPItem; }
    ContainerUpgrade* FirstContainerUpgrade() const { return firstContainerUpgrade; }
    ContainerUpgrade* SecondContainerUpgrade() const { return secondContainerUpgrade; }
    bool IsSecondContainerAvailable() const { return isSecondContainerAvailable; }

    // Layer and pier operations.
    void InitMoneyData() override;
    EntityStorageExtractorBehavior* GetBestTargetExtractor(WorkerBehavior* worker) override;
    bool HasAvailableExtractor(WorkerBehavior* worker) override;
    UpgradePurchaseZoneBehavior* GetClosestUpgradePoint() const override;
    int GetTheMostExpenciveUpgradePrice() const override;
    void Init(const PierData* data, bool isOpened) override;
    void ActivateTutorial() override;
    void OnResourceUpdate(const ResourceData* basicResource) override;
    void SimpleInit(bool isAvailable) override;
    void InitClosed(bool tutor) override;
    void SimpleOpen() override;
    void Clear() override;
    void InitCoffePoint() override {}

    // The second container's lock opened.
    void OnObjectUnlocked(LockedByXPItem item) override;

    void OnDestroy() override;

private:
    static Engine::Vector3 PositionOf(const Engine::Handle<Engine::Transform>& marker);
    // A container of the upgrade's current stage at the park position, delivering into the zone
    // and paying into the stack; it replaces the pier's reference to the previous one.
    ContainerBehavior* SpawnContainer(ContainerUpgrade* upgrade, EntityStorageExtractorBehavior* zone,
                                      const Engine::Vector3& parkPosition, MoneyStackBehaviour* stack);
    void SpawnFirstContainer();
    void SpawnSecondContainer();
    void OnFirstContainerUpgraded();
    void OnSecondContainerUpgraded();
    void OnContainerUpgraded(bool second);
    void ArriveContainers();
    void Unsubscribe();
    static void SetZoneActive(EntityStorageExtractorBehavior* zone, bool active);

    UpgradeType firstContainerUpgradeType = UpgradeType::None;
    UpgradeType secondContainerUpgradeType = UpgradeType::None;
    LockedByXPItem secondContainerLockedByXPItem = LockedByXPItem::None;
    ContainerUpgrade* firstContainerUpgrade = nullptr;   // owned by the registry
    ContainerUpgrade* secondContainerUpgrade = nullptr;  // owned by the registry
    Engine::Handle<ContainerBehavior> firstContainer;
    Engine::Handle<ContainerBehavior> secondContainer;
    bool isSecondContainerAvailable = false;
    Engine::Connection firstUpgraded{};
    Engine::Connection secondUpgraded{};
};

}  // namespace Orvane::Kelporia
