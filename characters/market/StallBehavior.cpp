/*
 * Runs one stage of a stall from the moment its slot hands over the shared zones until it is
 * destroyed. Init moves those zones to this stage's markers, ties the drop zone to the goods (at
 * once, or after the scale-in), wires the count badge, settles the kind on sale and applies the
 * experience lock last. After that the storage's count event drives the badge, while level events
 * and OnObjectUnlocked drive the lock. Customers borrow waiting places and give them back by
 * position. Parts are reached through handles, and a missing one skips its step.
 */
#include "characters/market/StallBehavior.h"

#include <glm/geometric.hpp>

#include "characters/customers/CustomerBehavior.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/core/CoreExtensions.h"
#include "framework/tween/TweenExtensions.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/ui/CarUIIndicator.h"
#include "resources/items/ResourceData.h"

namespace Orvane::Kelporia {

Engine::Vector3 StallBehavior::StallPosition() const {
    const Engine::Transform* holder = stallHolder.get();
    return holder ? holder->position() : transform().position();
}

int StallBehavior::StorageCount() const {
    const ResourcePileChaoticBehavior* s = storage.get();
    return s ? s->Count() : 0;
}

int StallBehavior::StorageCapacity() const {
    const ResourcePileChaoticBehavior* s = storage.get();
    return s ? s->Capacity() : 0;
}

void StallBehavior::Init(EntityStorageExtractorBehavior* productExtractor, UpgradePurchaseZoneBehavior* upgradeZone,
                         MarketPlaceBehavior* marketplaceRef, const ResourceData* resource, LockedByXPItem locked,
                         bool animatedAppearence) {
    marketplace = marketplaceRef;
    productIntoStallExtractor = productExtractor;
    upgradePoint = upgradeZone;
    lockedType = locked;

    // Both zones belong to the slot and outlive this stage, so every stage moves them to its own
    // markers. Without a marker a zone stays where it is.
    if (UpgradePurchaseZoneBehavior* zone = upgradePoint.get()) {
        if (const Engine::Transform* at = upgradePosition.get()) zone->Reposition(at->position());
    }
    if (EntityStorageExtractorBehavior* zone = productIntoStallExtractor.get()) {
        if (const Engine::Transform* at = extractorPosition.get()) {
            zone->transform().SetPosition(at->position());
            if (const auto* box = at->gameObject().GetComponent<Engine::BoxCollider>())
                zone->ConfigureColliderSize(box->size(), box->center());
        }
    }

    boundToDropZone = false;
    Engine::Transform* holder = stallHolder.get();
    if (animatedAppearence && holder) {
        if (Engine::ParticleSystem* p = spawnParticle.get()) p->Play();
        // The drop zone keeps what it is given until the new stall has grown in.
        if (EntityStorageExtractorBehavior* zone = productIntoStallExtractor.get()) zone->SetDestinationStorages({});
        holder->SetLocalScale(Engine::Vector3(0.0f));
        // The callback holds a handle, not `this`, so a stall that is gone by the end of the tween
        // is skipped.
        Engine::Handle<StallBehavior> self(this);
        appearCase = TweenExtensions::DOScale(*holder, 1.0f, APPEAR_TIME)->SetEasing(Ease::Type::SineOut)->OnComplete([self] {
            if (StallBehavior* s = self.get()) s->BindDropZone();
        });
    } else {
        // Reached with animatedAppearence set only when there is no holder to scale: the particles
        // still play, and the drop zone is bound without waiting.
        if (animatedAppearence)
            if (Engine::ParticleSystem* p = spawnParticle.get()) p->Play();
        BindDropZone();
    }

    if (CarUIIndicator* badge = indicator.get())
        badge->Init(StorageCapacity(), resource ? resource->MinimalisticIcon() : nullptr,
                    resource ? resource->MinimalisticIconColor() : Engine::Color{1, 1, 1, 1});
    if (ResourcePileChaoticBehavior* s = storage.get()) {
        // A second Init would otherwise leave two listeners on the same storage.
        if (countConnection) s->OnCountChanged.Remove(countConnection);
        countConnection = s->OnCountChanged.Add(this, [this](int count) { OnStorageCountChanged(count); });
    }
    InitResource(resource);
    // Pushes the count once by hand, so the badge is right even if no change has been reported
    // since the listener was attached.
    OnStorageCountChanged(StorageCount());
    // Comes last because a locked stall hides the badge and switches off the drop zone that the
    // steps above have just set up.
    ApplyLock();
}

void StallBehavior::OnStorageCountChanged(int count) {
    if (CarUIIndicator* badge = indicator.get()) badge->UpdateAmount(count);
}

const std::shared_ptr<Engine::Sprite>& StallBehavior::Icon() const {
    // The result is a reference, so the case without a badge needs an object that outlives the
    // call.
    static const std::shared_ptr<Engine::Sprite> none;
    const CarUIIndicator* badge = indicator.get();
    return badge ? badge->CurrentIcon() : none;
}

void StallBehavior::BindDropZone() {
    // Replaces the empty destination list that Init or StallCase::SpawnStall gave the zone while
    // the stall was being exchanged.
    if (EntityStorageExtractorBehavior* zone = productIntoStallExtractor.get()) zone->SetDestinationStorage(storage.get());
    boundToDropZone = true;
}

void StallBehavior::InitResource(const ResourceData* resource) {
    // The override wins even over a null resource, in which case no error is logged.
    if (overrideRequiredResource) {
        requiredResource = devRequiredResource;
    } else if (resource) {
        requiredResource = resource->type;
    } else {
        Engine::Debug::LogError("Stall '{}' has no resource to sell", gameObject().name());
        requiredResource = ResourceType::None;
    }
    if (CarUIIndicator* badge = indicator.get(); badge && resource) {
        badge->SetIcon(resource->MinimalisticIcon());
        badge->SetIconColor(resource->MinimalisticIconColor());
    }
    ResourcePileChaoticBehavior* s = storage.get();
    if (!s) return;
    s->requiredResource = requiredResource;
    // Goods already on the stall change kind but keep their number: 7 of the old kind become 7 of
    // the new. The count is read first because Clear would leave nothing to count. With kind None
    // the old goods stay as they are.
    if (!s->IsEmpty() && requiredResource != ResourceType::None) {
        const int count = s->Count();
        s->Clear();
        s->FillStorage(requiredResource, count);
    }
}

void StallBehavior::ApplyLock() {
    // Drops the subscription of an earlier call, so repeated calls never leave two.
    UnsubscribeLevel();
    if (ExperienceController::IsItemUnlocked(lockedType)) {
        isUnlocked = true;
        SetLockIndicatorActive(false);
        SetDropZoneAndVisualsActive(true);
        return;
    }
    isUnlocked = false;
    if (LockedByXPIndicator* badge = lockedByXPIndicator.get()) badge->Init(this, lockedType);
    // The badge shows from one level before the stall opens.
    if (ExperienceController::CurrentLevel() < ExperienceController::GetRequredLevel(lockedType) - 1) {
        // With a required level of 5, level 3 gives 3 < 4 and lands here: the lock badge stays
        // hidden and level changes are watched. At level 4 the other branch shows it straight away
        // and needs no subscription.
        SetLockIndicatorActive(false);
        levelConnection = ExperienceController::OnLevelIncreased().Add(this, &StallBehavior::CheckIfAllowedToEnableLockedIndicator);
    } else {
        SetLockIndicatorActive(true);
    }
    SetDropZoneAndVisualsActive(false);
    if (CarUIIndicator* badge = indicator.get()) badge->Hide(true);
}

// Decides only when the lock badge appears; opening the stall is left to OnObjectUnlocked. The
// threshold must stay the same as in ApplyLock.
void StallBehavior::CheckIfAllowedToEnableLockedIndicator() {
    if (ExperienceController::CurrentLevel() < ExperienceController::GetRequredLevel(lockedType) - 1) return;
    SetLockIndicatorActive(true);
    // One showing is enough, so the listener removes itself while handling its own event.
    UnsubscribeLevel();
}

void StallBehavior::OnObjectUnlocked(LockedByXPItem) {
    // Needed when the stall opens before the lock badge was ever due, for instance after a jump of
    // several levels. A level event arriving later would otherwise put the badge on an open stall.
    UnsubscribeLevel();
    isUnlocked = true;
    SetLockIndicatorActive(false);
    SetDropZoneAndVisualsActive(true);
    if (CarUIIndicator* badge = indicator.get()) badge->Show(false);
    if (Engine::GameObject* v = visuals.get()) {
        v->transform().SetLocalScale(Engine::Vector3(0.0f));
        unlockCase = TweenExtensions::DOPushScale(v->transform(), 1.2f, 1.0f, 0.4f, 0.1f, Ease::Type::SineIn,
                                                  Ease::Type::SineOut);
    }
}

Engine::Vector3 StallBehavior::GetCustomerPosition() {
    if (customerPositions.empty()) {
        Engine::Debug::LogWarning("Stall '{}' has no customer positions", gameObject().name());
        return StallPosition();
    }
    // Shuffles the member list itself; each held flag moves with its entry. An index into the list
    // therefore means nothing after this call, which is why places are released by position.
    CoreExtensions::Shuffle(customerPositions);
    for (MarketCustomerPositionData& p : customerPositions) {
        if (p.isOcupied) continue;
        p.isOcupied = true;
        return p.CustomerPosition();
    }
    return customerPositions.front().CustomerPosition();
}

void StallBehavior::OnPositionReleased(const Engine::Vector3& position) {
    for (MarketCustomerPositionData& p : customerPositions) {
        const Engine::Vector3 d = p.CustomerPosition() - position;
        // The squared distance must be below 1e-10, so the points may differ by less than 0.00001
        // on the whole. Callers have to pass back the point they were given: a customer's own
        // position 0.01 away gives 0.0001 and frees nothing.
        if (glm::dot(d, d) < 1e-10f) {
            p.isOcupied = false;
            return;
        }
    }
}

int StallBehavior::GetAmountOfOcupiedPositions() const {
    int n = 0;
    for (const MarketCustomerPositionData& p : customerPositions) n += p.isOcupied ? 1 : 0;
    return n;
}

void StallBehavior::BanCustomerFromMarketExtractor(CustomerBehavior* customer) {
    ResourcePileExtractorBehavior* zone = marketCustomerExtractor.get();
    if (zone && customer) zone->AddBannedObject(&customer->gameObject());
}

void StallBehavior::UnbanCustomerFromMarketExtractor(CustomerBehavior* customer) {
    ResourcePileExtractorBehavior* zone = marketCustomerExtractor.get();
    if (zone && customer) zone->RemoveBannedObject(&customer->gameObject());
}

// The new kind comes first and the previous one second; both have the same type, so swapped
// arguments still compile. requiredResource is not changed here.
void StallBehavior::SwapResources(ResourceType newType, ResourceType prevType) {
    if (ResourcePileChaoticBehavior* s = storage.get()) s->SwapResources(newType, prevType);
}

void StallBehavior::FillStorage(int count) {
    ResourcePileChaoticBehavior* s = storage.get();
    // The kind is None until Init has run, so goods can be filled in only after it.
    if (!s || count <= 0 || requiredResource == ResourceType::None) return;
    // A smaller stage keeps what fits.
    s->FillStorage(requiredResource, count);
}

void StallBehavior::SetLockIndicatorActive(bool active) {
    if (LockedByXPIndicator* badge = lockedByXPIndicator.get()) badge->gameObject().SetActive(active);
}

void StallBehavior::SetDropZoneAndVisualsActive(bool active) {
    // The drop zone is passed on from stage to stage, so it may arrive switched off by a locked
    // one. ApplyLock therefore sets it in both cases.
    if (EntityStorageExtractorBehavior* zone = productIntoStallExtractor.get()) zone->gameObject().SetActive(active);
    if (Engine::GameObject* v = visuals.get()) v->SetActive(active);
}

void StallBehavior::UnsubscribeLevel() {
    if (levelConnection) ExperienceController::OnLevelIncreased().Remove(levelConnection);
    // Clearing the connection makes further calls do nothing.
    levelConnection = {};
}

// Detaches what could still call into this stall. If it is replaced within its 0.2 s scale-in,
// appearCase is still running, and a late BindDropZone would tie the shared zone back to the old
// goods. The zone's destinations are left alone, since by now they may belong to the next stall.
void StallBehavior::OnDestroy() {
    UnsubscribeLevel();
    if (ResourcePileChaoticBehavior* s = storage.get(); s && countConnection) s->OnCountChanged.Remove(countConnection);
    if (appearCase) appearCase->Kill();
    if (unlockCase) unlockCase->Kill();
}

// Lists the parts set up in the scene. State made by Init or during play, such as
// requiredResource, the connections and the tweens, is left out.
void StallBehavior::Reflect(Engine::TypeBuilder<StallBehavior>& t) {
    t.Field("storage", &StallBehavior::storage)
        .Field("visuals", &StallBehavior::visuals)
        .Field("spawnParticle", &StallBehavior::spawnParticle)
        .Field("stallHolder", &StallBehavior::stallHolder)
        .Field("marketCustomerExtractor", &StallBehavior::marketCustomerExtractor)
        .Field("extractorPosition", &StallBehavior::extractorPosition)
        .Field("upgradePosition", &StallBehavior::upgradePosition)
        .Field("customersStorageHeight", &StallBehavior::customersStorageHeight)
        .Field("customerPositions", &StallBehavior::customerPositions)
        .Field("lockedByXPIndicator", &StallBehavior::lockedByXPIndicator)
        .Field("indicator", &StallBehavior::indicator)
        .Field("overrideRequiredResource", &StallBehavior::overrideRequiredResource)
        .Field("devRequiredResource", &StallBehavior::devRequiredResource);
}

}  // namespace Orvane::Kelporia
