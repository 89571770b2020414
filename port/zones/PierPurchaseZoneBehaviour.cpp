/*
 * Sells a level's piers in order from a single zone. Init takes the level's data and save, works
 * out the pier on sale and subscribes to OnBought; each purchase advances openedPier, hides the
 * zone and, once the hide ends, loads the next price and shows it again. The price -1 marks the
 * end of the list and closes the zone.
 */
#include "port/zones/PierPurchaseZoneBehaviour.h"

#include <fmt/format.h>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "framework/save/LegacyStringHash.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelData.h"
#include "port/level/LevelSave.h"

using namespace Orvane;
using namespace Orvane::Kelporia;

int PierPurchaseZoneBehaviour::ICON_VISIBLE_BOOL() { return Engine::Animator::StringToHash("Icon Visible"); }

int PierPurchaseZoneBehaviour::PiersCount() const {
    return levelData ? static_cast<int>(levelData->piersData.size()) : 0;
}

int PierPurchaseZoneBehaviour::PriceOf(int pier) const {
    if (!levelData || pier < 0 || pier >= PiersCount()) return -1;
    return levelData->piersData[static_cast<std::size_t>(pier)].price;
}

bool PierPurchaseZoneBehaviour::IsFinished() const { return nextLevel == PiersCount(); }

void PierPurchaseZoneBehaviour::Init(const LevelData* data, std::shared_ptr<LevelSave> save_) {
    levelData = data;
    // OnUpgradeBought dereferences levelSave unchecked, so a missing save is replaced by a fresh
    // one.
    levelSave = save_ ? std::move(save_) : std::make_shared<LevelSave>();
    nextLevel = levelSave->openedPier + 1;
    if (PriceOf(nextLevel) < 0) {
        Hide(true);
        return;
    }
    const int levelID = levelData ? levelData->levelID : 0;
    // The key carries the last opened pier, not the one on sale: level 2 with openedPier 0 uses
    // "pier_purchase_2_0" while pier 1 is sold.
    LoadSave(LegacyStringHash::Compute(fmt::format("pier_purchase_{}_{}", levelID, levelSave->openedPier)));
    autoEnablePreview = true;
    cost = PriceOf(nextLevel);
    // Init may run again; a second subscription would open two piers for one payment.
    if (!subscribed) {
        subscribed = true;
        boughtConnection = OnBought.Add(this, [this] { OnUpgradeBought(); });
    }
    OnAmountSpentChanged();
    if (spawnHidden) Hide(true);
}

void PierPurchaseZoneBehaviour::OnUpgradeBought() {
    levelSave->openedPier += 1;
    nextLevel = levelSave->openedPier + 1;
    // Reads the amount before OnHideAnimEnded resets the save. The number is the advanced one:
    // opening pier 1 reports "Pier Purchase 02".
    AnalyticsController::OnMoneySpent(Currency::Type::Money, static_cast<float>(AmountSpent()),
                                      fmt::format("Pier Purchase {:02}", nextLevel), "0");
    // Decided before the hide: without an animator the hide ends at once.
    if (nextLevel == PiersCount()) {
        OnBought.Remove(boughtConnection);
        subscribed = false;
        shouldRespawn = false;
    } else {
        shouldRespawn = AutoRespawnOn;
    }
    Hide(false);
}

// Does not call the base version, which would deactivate the object. The price comes first,
// because the amount text and the choice below depend on it.
void PierPurchaseZoneBehaviour::OnHideAnimEnded() {
    cost = PriceOf(nextLevel);
    if (cost != -1) {
        if (save) save->Reset();
        OnAmountSpentChanged();
    }
    ReleasePlayer();
    if (shouldRespawn) {
        OnRespawned.Invoke();
        Show(false);
    } else if (cost == -1) {
        gameObject().SetActive(false);
    }
}

void PierPurchaseZoneBehaviour::Show(bool instantly) {
    // Stays hidden without a save or while openedPier lies outside 0 to PiersCount() - 1.
    if (!levelSave || levelSave->openedPier < 0 || levelSave->openedPier >= PiersCount()) return;
    autoEnablePreview = true;
    PurchaseZoneBehavior::Show(instantly);
}

void PierPurchaseZoneBehaviour::Hide(bool instantly) {
    autoEnablePreview = false;
    PurchaseZoneBehavior::Hide(instantly);
}

// Replaces the base Update without calling it, so no money can is offered from here. Distances are
// compared squared: 5 metres gives 25, under 36, and shows the icon.
void PierPurchaseZoneBehaviour::Update() {
    const Engine::Vector3 d = PlayerBehavior::Position() - transform().position();
    if (Engine::Animator* a = animator.get())
        a->SetBool(ICON_VISIBLE_BOOL(), autoEnablePreview && glm::dot(d, d) < ICON_DISTANCE * ICON_DISTANCE);
}

void PierPurchaseZoneBehaviour::Reflect(Engine::TypeBuilder<PierPurchaseZoneBehaviour>& t) {
    t.Base<PurchaseZoneBehavior>()
        .Field("showPreview", &PierPurchaseZoneBehaviour::showPreview)
        .Field("previewSpriteRenderer", &PierPurchaseZoneBehaviour::previewSpriteRenderer)
        .Field("spawnHidden", &PierPurchaseZoneBehaviour::spawnHidden)
        .Field("AutoRespawnOn", &PierPurchaseZoneBehaviour::AutoRespawnOn);
}
