/*
 * Splits the sale of a ship upgrade into payment and part choice. OnPointBought closes the zone
 * and starts the choice; OnMadeChoice then resets the save, raises the stage and either reopens
 * the zone for the next stage or disables it.
 */
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "port/progression/UpgradesProgression.h"
#include "port/shipchoice/ShipUpgradeManager.h"
#include "port/upgrades/IMultiChoiceUpgrade.h"
#include "port/upgrades/ShipUpgrade.h"

namespace Orvane::Kelporia {

void MultiUpgradePurchaseZoneBehavior::Initialise(Kelporia::UpgradeType upgradeType) {
    UpgradePurchaseZoneBehavior::Initialise(upgradeType);
    multiChoiceUpgrade = dynamic_cast<IMultiChoiceUpgrade*>(upgrade);
}

void MultiUpgradePurchaseZoneBehavior::OnPointBought() {
    ReportSpending();
    DisableNavigationArrow();
    isPlayerInPurchaseZone = false;
    HidePreviewPanel();
    isShowing = false;
    // Cleared before Hide, which without an animator reaches OnHideAnimEnded at once and must not
    // respawn a zone whose choice is still open.
    shouldRespawn = false;
    Hide(false);
    auto* ship = dynamic_cast<ShipUpgrade*>(upgrade);
    if (!ship) {
        Engine::Debug::LogError("[Purchase Zone]: '{}' sells {}, which is no ship", gameObject().name(),
                                UpgradeTypeName(type));
        return;
    }
    // The choice may outlast the zone, so the callback holds a handle and does nothing once the
    // zone is gone.
    Engine::Handle<MultiUpgradePurchaseZoneBehavior> self(this);
    ShipUpgradeManager::StartChoice(ship, [self](int choice) {
        if (MultiUpgradePurchaseZoneBehavior* zone = self.get()) zone->OnMadeChoice(choice);
    });
}

void MultiUpgradePurchaseZoneBehavior::OnMadeChoice(int choice) {
    if (save) save->Reset();
    if (multiChoiceUpgrade) multiChoiceUpgrade->UpgradeStage(choice);
    if (upgrade) {
        nextLevel = upgrade->UpgradeLevel() + 1;
        // With a count of 4, a rise to level 2 gives nextLevel 3 and a respawn; level 3 gives 4
        // and none.
        if (!controlledByProgression) shouldRespawn = nextLevel != upgrade->UpgradesCount();
    }
    OnHideAnimEnded();
    OnShipPartInstalled.Invoke();
    UpgradesProgression::OnUpgraded(type, upgrade);
}

void MultiUpgradePurchaseZoneBehavior::ResetSave() {
    SetIsBought(false);
    SetAmountSpent(0);
}

// Does not report to UpgradesProgression as the parent does, since a hide also ends before the
// choice; OnMadeChoice reports instead.
void MultiUpgradePurchaseZoneBehavior::OnHideAnimEnded() {
    BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr;
    if (!shouldRespawn || !next) {
        DisableZone();
        return;
    }
    RespawnZone(next);
    ActivateZone();
    Show(false);
}

}  // namespace Orvane::Kelporia
