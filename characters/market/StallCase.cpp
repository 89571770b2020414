/*
 * Keeps a market slot's stall in step with its upgrade. Init finds the upgrade from the slot's
 * name parts and listens for purchases; each purchase runs OnStallUpgraded, which respawns the
 * stall, shows a floating text and, after a short delay, notifies the customer spawner. SpawnStall
 * depends on the market place and upgrade set by Init, and carries the number of goods from the
 * old stall to the new. A stage without a usable stall is logged and leaves Stall null.
 */
#include "characters/market/StallCase.h"

#include "characters/market/MarketCustomersSpawner.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/StallBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Tween.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/upgrades/StallUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/UpgradesFloatingText.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"

namespace Orvane::Kelporia {

namespace {

constexpr float RETARGET_DELAY = 0.25f;  // seconds from a stall upgrade to its customers' new places
const Engine::Vector3 TEXT_OFFSET{0, 6, 0};

}  // namespace

void StallCase::Init(MarketPlaceBehavior* marketplace) {
    Marketplace = marketplace;
    StallUpgradeType = SeaportBehavior::GetUpgradeByName(stallUpgBaseName, LevelController::LevelNumber(),
                                                         marketplace ? marketplace->DockNumber() : 0, stallNumber);
    // Must run before Upgrade is reassigned, because the stored connection belongs to the upgrade
    // held until now.
    Release();
    Upgrade = UpgradesController::GetUpgrade<StallUpgrade>(StallUpgradeType);
    // Starts one past the end, meaning not found. The slot is matched by address, so a copy of a
    // StallCase outside the list gets no listener.
    std::size_t index = marketplace ? marketplace->stalls.size() : 0;
    for (std::size_t i = 0; marketplace && i < marketplace->stalls.size(); ++i)
        if (&marketplace->stalls[i] == this) index = i;
    if (Upgrade && marketplace && index < marketplace->stalls.size()) {
        // The slots are the market place's list, which never grows after loading: the slot is
        // found again by its place in it.
        Engine::Handle<MarketPlaceBehavior> owner(marketplace);
        upgradedConnection = Upgrade->OnUpgraded.Add(marketplace, [owner, index] {
            MarketPlaceBehavior* mp = owner.get();
            if (mp && index < mp->stalls.size()) mp->stalls[index].OnStallUpgraded();
        });
    }
    if (UpgradePurchaseZoneBehavior* zone = stallUpgradePoint.get()) zone->Initialise(StallUpgradeType);
}

void StallCase::Release() {
    if (Upgrade && upgradedConnection) Upgrade->OnUpgraded.Remove(upgradedConnection);
    upgradedConnection = {};
}

// Looked up on each call, so UpdateResource picks up a changed kind. Null without a market place,
// or for raw fish without a pier.
const ResourceData* StallCase::Resource() const {
    const MarketPlaceBehavior* mp = Marketplace.get();
    if (!mp) return nullptr;
    if (stallType == StallType::FishCan) return mp->ConvertedResource();
    const PierBehavior* pier = mp->Pier();
    return pier ? pier->BaseResource() : nullptr;
}

void StallCase::SpawnStall() {
    MarketPlaceBehavior* mp = Marketplace.get();
    if (!mp) return;
    int count = 0;
    bool animated = false;
    if (StallBehavior* old = Stall.get()) {
        // Read before Clear empties the old storage. With 12 goods on the old stall, count is 12
        // and the new stall is asked to take 12.
        count = old->StorageCount();
        // Nothing may go into a stall about to be destroyed: the drop zone waits for the new one.
        if (EntityStorageExtractorBehavior* zone = productIntoStallExtractor.get()) zone->SetDestinationStorages({});
        // `old` is still read on the next line, so this order relies on the object staying usable
        // after the call.
        mp->DestroyObject(&old->gameObject());
        if (ResourcePileChaoticBehavior* s = old->storage.get()) s->Clear();
        animated = true;
    }
    // Reset before the checks below, so that their early returns don't leave the slot pointing at
    // the replaced stall.
    Stall = nullptr;

    StallUpgradeStage* stage = Upgrade ? Upgrade->GetCurrentStage() : nullptr;
    if (!stage || stage->StallPrefab().empty()) {
        Engine::Debug::LogError("[Market]: Stall upgrade {} has no stall for its stage", UpgradeTypeName(StallUpgradeType));
        return;
    }
    const Engine::Transform* at = stallPosition.get();
    // Without a marker the stall stands at the market place's own position and rotation.
    const Engine::Vector3 position = at ? at->position() : mp->transform().position();
    const Engine::Quaternion rotation = at ? at->rotation() : mp->transform().rotation();
    Engine::GameObject* go = Engine::Instantiate(stage->StallPrefab(), position, rotation, &mp->transform());
    StallBehavior* stall = go ? go->GetComponent<StallBehavior>() : nullptr;
    if (!stall) {
        Engine::Debug::LogError("[Market]: The stall of {} has no StallBehavior", UpgradeTypeName(StallUpgradeType));
        // The object is already in the scene under the market place, so it has to be removed
        // again.
        if (go) mp->DestroyObject(go);
        return;
    }
    // Set before Init, so whatever Init sets off already finds the new stall in the slot.
    Stall = stall;
    stall->Init(productIntoStallExtractor.get(), stallUpgradePoint.get(), mp, Resource(), lockedByXPItem, animated);
    // Has to follow Init, which sets the kind that FillStorage needs. The goods go straight into
    // the storage and so don't wait for the drop zone, which is bound only after the scale-in.
    if (count > 0) stall->FillStorage(count);
}

void StallCase::UpdateResource() {
    if (StallBehavior* stall = Stall.get()) stall->InitResource(Resource());
}

void StallCase::OnStallUpgraded() {
    AnalyticsController::OnMarketUpgraded(StallUpgradeType, Upgrade ? Upgrade->UpgradeLevel() : 0);
    // Comes before the text, which is placed above the new stall. If no stall could be made the
    // text is skipped, but the spawner is still notified.
    SpawnStall();
    if (StallBehavior* stall = Stall.get()) {
        if (const auto& settings = UpgradesFloatingText::Settings())
            FloatingTextController::SpawnFloatingText(UpgradesFloatingText::TEXT_HASH(), settings->stallUpgradeMessage,
                                                      stall->transform().position() + TEXT_OFFSET);
    }
    // The delayed call may outlive the market place, so it holds a handle and looks up the spawner
    // only when it runs.
    Engine::Handle<MarketPlaceBehavior> owner(Marketplace.get());
    Tween::DelayedCall(RETARGET_DELAY, [owner] {
        if (MarketPlaceBehavior* mp = owner.get())
            if (MarketCustomersSpawner* spawner = mp->Spawner()) spawner->OnMarketUpdated();
    });
}

// Covers the slot's scene settings; the upgrade, the current stall and the market place are filled
// in at run time.
void StallCase::Reflect(Engine::TypeBuilder<StallCase>& t) {
    t.Field("stallType", &StallCase::stallType)
        .Field("lockedByXPItem", &StallCase::lockedByXPItem)
        .Field("stallUpgBaseName", &StallCase::stallUpgBaseName)
        .Field("stallNumber", &StallCase::stallNumber)
        .Field("stallPosition", &StallCase::stallPosition)
        .Field("productIntoStallExtractor", &StallCase::productIntoStallExtractor)
        .Field("stallUpgradePoint", &StallCase::stallUpgradePoint);
}

}  // namespace Orvane::Kelporia
