/*
 * Sells the stages of one upgrade, one after another, from the same zone. Initialise binds the
 * type, its save and its next stage; RespawnZone sets price and preview, then ActivateZone and
 * Show open the zone. A completed payment raises the stage and hides the zone, and OnHideAnimEnded
 * picks what follows. Premium stages go to a separate zone, and the upgrade's OnUpgraded event
 * brings control back. Where UpgradesProgression controls the type, it decides when the zone
 * opens, and a purchase does not set shouldRespawn.
 */
#include "port/zones/UpgradePurchaseZoneBehavior.h"

#include <algorithm>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/particles/ParticleCase.h"
#include "framework/particles/ParticlesController.h"
#include "framework/save/LegacyStringHash.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/progression/UpgradesProgression.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/offers/RewardedVideoPurchaseZoneBehaviour.h"
#include "progression/tutorials/NavigationArrowCase.h"
#include "progression/tutorials/NavigationArrowController.h"

namespace Orvane::Kelporia {

int UpgradePurchaseZoneBehavior::PARTICLE_HIGHTLIGHT() { return ParticlesController::GetHash(PARTICLE_HIGHTLIGHT_NAME); }
int UpgradePurchaseZoneBehavior::ICON_SHOW_HASH() { return Engine::Animator::StringToHash("Icon Show"); }
int UpgradePurchaseZoneBehavior::ICON_HIDE_HASH() { return Engine::Animator::StringToHash("Icon Hide"); }

// Zones of the same type share one save entry. Changing the prefix or a type's name changes the
// hash and leaves partial payments behind under the old one.
int UpgradePurchaseZoneBehavior::SaveHash(Kelporia::UpgradeType upgradeType) {
    return LegacyStringHash::Compute(std::string(SAVE_PREFIX) + UpgradeTypeName(upgradeType));
}

// nextLevel is one above the current level, so an upgrade with 4 stages is finished at level 3.
bool UpgradePurchaseZoneBehavior::IsFinished() const { return upgrade && nextLevel == upgrade->UpgradesCount(); }

Engine::Vector3 UpgradePurchaseZoneBehavior::DistancePointPosition() const { return transform().position(); }

void UpgradePurchaseZoneBehavior::Awake() {
    PurchaseZoneBehavior::Awake();
    // Starts inactive and at scale zero; ShowPreviewPanel has to restore both.
    if (Engine::SpriteRenderer* preview = previewSpriteRenderer.get()) {
        preview->SetEnabled(showPreview);
        preview->gameObject().SetActive(false);
        preview->transform().SetLocalScale(Engine::Vector3(0.0f));
    }
}

// Takes part in the distance checks only while enabled; OnDisable removes it again.
void UpgradePurchaseZoneBehavior::OnEnable() { DistanceToggle::AddObject(this); }

void UpgradePurchaseZoneBehavior::OnDisable() {
    DistanceToggle::RemoveObject(this);
    PurchaseZoneBehavior::OnDisable();
}

void UpgradePurchaseZoneBehavior::Initialise(Kelporia::UpgradeType upgradeType) {
    // Later calls do nothing until ResetUpgrade clears the flag, so the zone is not handed to the
    // progression twice.
    if (isInitialised) return;
    type = upgradeType;
    isShowing = false;
    isVisible = false;
    isInitialised = true;

    // Loaded before RespawnZone, which compares the amount paid with the price and may write to
    // the save.
    LoadSave(SaveHash(type));
    upgrade = UpgradesController::GetUpgradeByType(type);
    if (!upgrade) {
        // Nothing to sell: the registry has logged the type; the zone stays away.
        Engine::Debug::LogError("[Purchase Zone]: '{}' sells no upgrade and stays disabled", gameObject().name());
        DisableZone();
        return;
    }
    nextLevel = upgrade->UpgradeLevel() + 1;

    if (!UpgradesProgression::IsUpgradeIgnored(type)) {
        // Closed before the hand-over, so the progression receives a zone that is not yet selling.
        DisableZone();
        UpgradesProgression::AddObject(this);
        controlledByProgression = true;
    }

    if (BaseUpgradeStage* stage = upgrade->NextStage()) {
        // Price and preview are prepared even if the zone then stays closed, ready for
        // ActivateFromProgress.
        RespawnZone(stage);
        if (stage->IsPremium()) return;  // the premium zone took over
        if (UpgradesProgression::IsPurchaseZoneActive(type, nextLevel)) {
            ActivateZone();
            Show(false);
            return;
        }
    }
    DisableZone();
}

void UpgradePurchaseZoneBehavior::ResetUpgrade(Kelporia::UpgradeType upgradeType) {
    type = upgradeType;
    isInitialised = false;
    Initialise(upgradeType);
    // Cleared after Initialise, which loads the save of the given type; the reset has to reach
    // that one.
    SetIsBought(false);
    SetAmountSpent(0);
    gameObject().SetActive(true);
    SetTriggerEnabled(true);
}

void UpgradePurchaseZoneBehavior::RespawnZone(BaseUpgradeStage* stage) {
    // The same stage again changes nothing, which also keeps a repeated call from creating a
    // second premium zone.
    if (!stage || stage == nextUpgradeStage || !upgrade) return;
    nextUpgradeStage = stage;
    if (stage->IsPremium()) {
        DisableZone();
        SpawnPremiumPurchaseZone();
        return;
    }
    if (upgrade->IsMaxedOut()) {
        DisableZone();
        return;
    }
    if (Engine::SpriteRenderer* preview = previewSpriteRenderer.get()) {
        const auto& sprite = stage->PreviewSprite();
        preview->SetSprite(sprite);
        preview->gameObject().SetActive(false);
        doesPreviewExist = sprite != nullptr;
        // A sprite 256 wide is drawn 2.56 wide.
        if (sprite) preview->SetSize(sprite->rect().size() / 100.0f);
    } else {
        doesPreviewExist = false;
    }
    // The price is set before the check below: with 80 saved and a new price of 50 the save
    // becomes 49, leaving 1 to pay, while a free stage gives 0.
    cost = stage->Price();
    // A payment that was complete (or a price lowered since) leaves one to pay, never less
    // than nothing, so the zone can always be finished.
    if (AmountSpent() >= cost) save->value = std::max(cost - 1, 0);
    OnAmountSpentChanged();
}

void UpgradePurchaseZoneBehavior::SpawnPremiumPurchaseZone() {
    RewardedVideoPurchaseZoneBehaviour* premium = LevelController::CreatePremiumPurchaseZone();
    // Without a premium zone nothing is awaited and this zone is left as it was.
    if (!premium) return;
    premium->transform().SetPosition(transform().position());
    premium->transform().SetLocalScale(Engine::Vector3(1.0f));
    premium->Initialise(type);
    awaitsPremiumPurchase = true;
    // Connected once and kept for later premium stages; awaitsPremiumPurchase tells their
    // purchases from the other rises of the same upgrade.
    if (!premiumUpgraded && upgrade) premiumUpgraded = upgrade->OnUpgraded.Add(this, [this] { OnPremiumStageBought(); });
}

void UpgradePurchaseZoneBehavior::OnPremiumStageBought() {
    if (!awaitsPremiumPurchase || !upgrade) return;
    // Cleared before RespawnZone, which sets it again when the next stage is premium too.
    awaitsPremiumPurchase = false;
    nextLevel = upgrade->UpgradeLevel() + 1;
    if (BaseUpgradeStage* next = upgrade->NextStage()) {
        RespawnZone(next);  // a premium stage again hands over to a new premium zone
        if (!next->IsPremium() && (!controlledByProgression || UpgradesProgression::IsPurchaseZoneActive(type, nextLevel))) {
            ActivateZone();
            Show(false);
        }
    }
    UpgradesProgression::OnUpgraded(type, upgrade);
}

void UpgradePurchaseZoneBehavior::ActivateZone() {
    // Set before the trigger is enabled, so the contact that follows finds the player already
    // counted and does not start a payment.
    if (IsPlayerInZone()) isPlayerInPurchaseZone = true;  // must step out and in again to pay
    isBuyingPointActivated = true;
    isShowing = true;
    gameObject().SetActive(true);
    SetTriggerEnabled(true);
    // Plays a highlight that was requested while the zone was closed, or one that Hide had
    // stopped.
    if (isHighlightActive && !highlightParticleCase) PlayHightlightParticle();
    OnActivated.Invoke();
}

void UpgradePurchaseZoneBehavior::DisableZone() {
    ReleasePlayer();
    isPlayerInPurchaseZone = false;
    isBuyingPointActivated = false;
    isShowing = false;
    gameObject().SetActive(false);
    SetTriggerEnabled(false);
    // Forgets the request as well as the effect, so the next activation starts without a
    // highlight; Hide only stops the effect.
    isHighlightActive = false;
    StopHighlight();
    OnDisabled.Invoke();
}

void UpgradePurchaseZoneBehavior::ActivateFromProgress() {
    if (isBuyingPointActivated || !upgrade) return;
    // Asked anew, since the upgrade may have risen while the zone was closed.
    BaseUpgradeStage* next = upgrade->NextStage();
    if (nextUpgradeStage != next) RespawnZone(next);
    // A premium stage is sold in the premium zone that took this zone's place, never for money here.
    if (next && next->IsPremium()) return;
    ActivateZone();
    Show(false);
}

void UpgradePurchaseZoneBehavior::PlayHightlightParticle() {
    // Remembered even if the zone is closed, so that ActivateZone can start the effect later.
    isHighlightActive = true;
    if (!isBuyingPointActivated || highlightParticleCase) return;
    highlightParticleCase = ParticlesController::PlayParticle(PARTICLE_HIGHTLIGHT());
    if (!highlightParticleCase) return;
    highlightParticleCase->SetPosition(transform().position())
        .SetRotation(Engine::Math::Euler(90.0f, 0.0f, -90.0f))
        .SetScale(Engine::Vector3(HIGHLIGHT_SCALE));
}

void UpgradePurchaseZoneBehavior::StopHighlight() {
    if (!highlightParticleCase) return;
    if (Engine::ParticleSystem* system = highlightParticleCase->ParticleSystem()) system->Stop();
    highlightParticleCase->ForceDisable();
    // Emptied so that PlayHightlightParticle, which returns while a case is held, can start a new
    // one.
    highlightParticleCase.reset();
}

void UpgradePurchaseZoneBehavior::CreateNavigationArrow() {
    // Switches off the earlier arrow first, or a second call would leave two.
    DisableNavigationArrow();
    navigationArrowCase = NavigationArrowController::RegisterArrow(PlayerBehavior::Transform(), transform().position());
}

void UpgradePurchaseZoneBehavior::DisableNavigationArrow() {
    if (navigationArrowCase) navigationArrowCase->DisableArrow();
}

// This and PlayerLeavedZone drive only the preview; who may pay is settled by the trigger
// contacts.
void UpgradePurchaseZoneBehavior::PlayerEnteredZone() {
    if (showPreview) ShowPreviewPanel();
}

void UpgradePurchaseZoneBehavior::PlayerLeavedZone() { HidePreviewPanel(); }

void UpgradePurchaseZoneBehavior::ShowPreviewPanel() {
    // The icon is shown even for a stage without a preview sprite.
    Fire(ICON_SHOW_HASH());
    isVisible = true;
    if (Engine::SpriteRenderer* preview = previewSpriteRenderer.get(); preview && doesPreviewExist) {
        preview->gameObject().SetActive(true);
        preview->transform().SetLocalScale(Engine::Vector3(1.0f));
    }
}

void UpgradePurchaseZoneBehavior::HidePreviewPanel() {
    Fire(ICON_HIDE_HASH());
    isVisible = false;
    if (Engine::SpriteRenderer* preview = previewSpriteRenderer.get()) preview->gameObject().SetActive(false);
}

void UpgradePurchaseZoneBehavior::Reposition(const Engine::Vector3& position) {
    transform().SetPosition(position);
    // The effect was placed by position when it started, so it has to be moved along with the
    // zone.
    if (highlightParticleCase) highlightParticleCase->SetPosition(position);
}

void UpgradePurchaseZoneBehavior::Show(bool instantly) {
    isShowing = true;
    PurchaseZoneBehavior::Show(instantly);
}

void UpgradePurchaseZoneBehavior::Hide(bool instantly) {
    isShowing = false;
    StopHighlight();
    PurchaseZoneBehavior::Hide(instantly);
}

// Reads the amount from the save, so it must run before the save is reset.
void UpgradePurchaseZoneBehavior::ReportSpending() {
    AnalyticsController::OnMoneySpent(Currency::Type::Money, static_cast<float>(AmountSpent()),
                                      AnalyticsController::GetPurchaseUpgradeEventName(type), "0");
}

void UpgradePurchaseZoneBehavior::OnPointBought() {
    ReportSpending();
    DisableNavigationArrow();
    ReleasePlayer();
    isPlayerInPurchaseZone = false;
    // Emptied after the report and before the stage rises, so the next stage starts with nothing
    // paid.
    save->Reset();
    HidePreviewPanel();
    isShowing = false;
    if (!upgrade) return;
    // This raise may reach OnPremiumStageBought too, which ignores it unless a premium purchase is
    // awaited.
    upgrade->UpgradeStage();
    nextLevel = upgrade->UpgradeLevel() + 1;
    // Settled before Hide, which without an animator runs OnHideAnimEnded at once. Under the
    // progression the flag keeps its value.
    if (!controlledByProgression) shouldRespawn = nextLevel != upgrade->UpgradesCount();
    Hide(false);
}

void UpgradePurchaseZoneBehavior::OnHideAnimEnded() {
    BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr;
    if (!shouldRespawn || !next) {
        DisableZone();
        // A premium stage gets its own zone even without a respawn; an ordinary one waits for
        // ActivateFromProgress.
        if (next && next->IsPremium()) SpawnPremiumPurchaseZone();
    } else if (next->IsPremium()) {
        DisableZone();
        SpawnPremiumPurchaseZone();
    } else {
        RespawnZone(next);
        ActivateZone();
        Show(false);
    }
    // Reported last: if the progression opens this zone in response, no DisableZone from above can
    // close it again.
    UpgradesProgression::OnUpgraded(type, upgrade);
}

void UpgradePurchaseZoneBehavior::Reflect(Engine::TypeBuilder<UpgradePurchaseZoneBehavior>& t) {
    t.Base<PurchaseZoneBehavior>()
        .Field("type", &UpgradePurchaseZoneBehavior::type)
        .Field("showPreview", &UpgradePurchaseZoneBehavior::showPreview)
        .Field("previewSpriteRenderer", &UpgradePurchaseZoneBehavior::previewSpriteRenderer)
        .Field("previewShowingDistance", &UpgradePurchaseZoneBehavior::previewShowingDistance);
}

}  // namespace Orvane::Kelporia
