#pragma once
#include <memory>
#include <vector>

#include "characters/market/MarketCustomerPositionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/core/DuoInt.h"
#include "framework/tween/TweenCase.h"
#include "progression/experience/IXPLockable.h"
#include "resources/items/ResourceType.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class CarUIIndicator;
class CustomerBehavior;
class LockedByXPIndicator;
class MarketPlaceBehavior;
class UpgradePurchaseZoneBehavior;
struct ResourceData;

// One stage of a market stall: its goods on sale, the places where customers wait, and the zone
// that fills the stack of the customer standing in it. The slot that owns it hands it the drop
// zone and the purchase zone, which stay in the scene when the stall is replaced.
class StallBehavior : public Engine::Behaviour, public IXPLockable {
public:
    const char* TypeName() const override { return "StallBehavior"; }

    static constexpr float APPEAR_TIME = 0.2f;  // seconds of the scale-in of a replaced stall

    Engine::Handle<ResourcePileChaoticBehavior> storage;  // the goods on sale
    Engine::Handle<Engine::GameObject> visuals;
    Engine::Handle<Engine::ParticleSystem> spawnParticle;
    Engine::Handle<Engine::Transform> stallHolder;  // what waiting customers face; scaled in
    Engine::Handle<ResourcePileExtractorBehavior> marketCustomerExtractor;
    Engine::Handle<Engine::Transform> extractorPosition;  // where the drop zone goes (its box, if any, sizes it)
    Engine::Handle<Engine::Transform> upgradePosition;    // where the purchase zone goes
    DuoInt customersStorageHeight;                        // items a customer wants, both ends included
    std::vector<MarketCustomerPositionData> customerPositions;
    Engine::Handle<LockedByXPIndicator> lockedByXPIndicator;
    Engine::Handle<CarUIIndicator> indicator;  // the count of goods on sale
    bool overrideRequiredResource = false;
    ResourceType devRequiredResource = ResourceType::None;

    ResourceType RequiredResource() const { return requiredResource; }
    bool IsUnlocked() const { return isUnlocked; }
    MarketPlaceBehavior* Marketplace() const { return marketplace.get(); }
    EntityStorageExtractorBehavior* ProductIntoStallExtractor() const { return productIntoStallExtractor.get(); }
    UpgradePurchaseZoneBehavior* UpgradePoint() const { return upgradePoint.get(); }
    LockedByXPItem LockedType() const { return lockedType; }
    Engine::Vector3 StallPosition() const;
    int StorageCount() const;
    int StorageCapacity() const;
    ResourcePileExtractorBehavior* MarketCustomerExtractor() const { return marketCustomerExtractor.get(); }
    const DuoInt& CustomHeight() const { return customersStorageHeight; }
    // The badge's icon; none without a badge.
    const std::shared_ptr<Engine::Sprite>& Icon() const;
    // Whether the drop zone feeds this stall yet (after the scale-in of a replaced stall).
    bool IsBoundToDropZone() const { return boundToDropZone; }

    virtual void Init(EntityStorageExtractorBehavior* productIntoStallExtractor, UpgradePurchaseZoneBehavior* upgradePoint,
                      MarketPlaceBehavior* marketplaceRef, const ResourceData* resource, LockedByXPItem lockedType,
                      bool animatedAppearence);
    void InitResource(const ResourceData* resource);
    // The badge shows the goods' count.
    void OnStorageCountChanged(int count);
    void OnObjectUnlocked(LockedByXPItem item) override;
    // A free place, marked held; when all are held, the first after shuffling, not marked.
    Engine::Vector3 GetCustomerPosition();
    // Frees the place at exactly that point; nothing when none is there.
    void OnPositionReleased(const Engine::Vector3& position);
    int GetAmountOfOcupiedPositions() const;
    void BanCustomerFromMarketExtractor(CustomerBehavior* customer);
    void UnbanCustomerFromMarketExtractor(CustomerBehavior* customer);
    void SwapResources(ResourceType newType, ResourceType prevType);
    // Up to `count` goods of the stall's kind at once, as many as there is room for.
    void FillStorage(int count);

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<StallBehavior>& t);

private:
    void BindDropZone();
    void ApplyLock();
    void CheckIfAllowedToEnableLockedIndicator();
    void SetLockIndicatorActive(bool active);
    void SetDropZoneAndVisualsActive(bool active);
    void UnsubscribeLevel();

    ResourceType requiredResource = ResourceType::None;
    bool isUnlocked = false;
    bool boundToDropZone = false;
    Engine::Handle<MarketPlaceBehavior> marketplace;
    Engine::Handle<EntityStorageExtractorBehavior> productIntoStallExtractor;
    Engine::Handle<UpgradePurchaseZoneBehavior> upgradePoint;
    Engine::Connection countConnection{};
    LockedByXPItem lockedType = LockedByXPItem::None;
    Engine::Connection levelConnection{};
    std::shared_ptr<TweenCase> appearCase;
    std::shared_ptr<TweenCase> unlockCase;
};

}  // namespace Orvane::Kelporia
