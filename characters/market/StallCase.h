#pragma once
#include <string>

#include "characters/market/StallType.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "port/upgrades/UpgradeType.h"
#include "progression/experience/LockedByXPItem.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class EntityStorageExtractorBehavior;
class MarketPlaceBehavior;
class StallBehavior;
class StallUpgrade;
class UpgradePurchaseZoneBehavior;
struct ResourceData;

// A stall slot of the market place: the parts that stay in the scene (place, drop zone, purchase
// zone, lock) and the stall object of the upgrade's current stage, replaced on every purchase.
struct StallCase {
    StallType stallType = StallType::RawFish;
    LockedByXPItem lockedByXPItem = LockedByXPItem::None;
    std::string stallUpgBaseName;  // with the level, dock and stallNumber: the upgrade's name
    int stallNumber = 1;
    Engine::Handle<Engine::Transform> stallPosition;
    Engine::Handle<EntityStorageExtractorBehavior> productIntoStallExtractor;
    Engine::Handle<UpgradePurchaseZoneBehavior> stallUpgradePoint;

    UpgradeType StallUpgradeType = UpgradeType::None;
    StallUpgrade* Upgrade = nullptr;  // owned by the registry
    Engine::Handle<StallBehavior> Stall;
    Engine::Handle<MarketPlaceBehavior> Marketplace;

    // Binds the slot's upgrade; a base name that names no upgrade throws.
    void Init(MarketPlaceBehavior* marketplace);
    // Places the stall of the upgrade's current stage, carrying over the goods of the one it replaces.
    void SpawnStall();
    void UpdateResource();
    void OnStallUpgraded();
    // Stops listening to the upgrade.
    void Release();

    // The kind this slot sells now: the converted kind for fish cans, the pier's fish otherwise.
    const ResourceData* Resource() const;

    static void Reflect(Engine::TypeBuilder<StallCase>& t);

private:
    Engine::Connection upgradedConnection{};
};

}  // namespace Orvane::Kelporia
