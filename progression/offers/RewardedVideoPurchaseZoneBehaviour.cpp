/*
 * Offers a premium upgrade stage at a spot in the world. Initialise binds the zone to an upgrade
 * and enables its trigger only if the next stage is premium. The trigger callbacks then track the
 * player, and Update opens the window at most once per stay, using isPlayerInZone and
 * isPlayerStandInZone as its state. The preview is driven separately through the distance toggle
 * methods. After a purchase the window calls OnUpgradePurchased, which shrinks the zone and
 * switches it off.
 */
#include "progression/offers/RewardedVideoPurchaseZoneBehaviour.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/particles/PhysicsHelper.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/offers/PremiumUpgradeWindow.h"

namespace Orvane::Kelporia {

Engine::Vector3 RewardedVideoPurchaseZoneBehaviour::DistancePointPosition() const { return transform().position(); }

// Paired with OnDisable, so the toggle holds this zone only while it is enabled.
void RewardedVideoPurchaseZoneBehaviour::OnEnable() { DistanceToggle::AddObject(this); }

void RewardedVideoPurchaseZoneBehaviour::OnDisable() { DistanceToggle::RemoveObject(this); }

void RewardedVideoPurchaseZoneBehaviour::Initialise(Kelporia::UpgradeType upgradeType) {
    // A box bound through Reflect is kept; the search is for a zone that has none.
    if (!boxCollider) boxCollider = gameObject().GetComponent<Engine::BoxCollider>();
    // Off while the state is reset and the upgrade is still unknown. It comes back on as the last
    // step, and only for a premium stage.
    if (Engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(false);
    premiumUpgradeWindow = UIController::GetPage<PremiumUpgradeWindow>();
    gameObject().SetActive(true);
    isPlayerInZone = false;
    isPlayerStandInZone = false;
    playerBehavior.reset();
    isShowing = true;

    // Placed under the player's feet: the window waits until he has left and come back.
    if (PlayerStandsInZone()) {
        // With both flags set, OnTriggerEnter and Update return early until OnTriggerExit clears
        // them.
        isPlayerInZone = true;
        isPlayerStandInZone = true;
        playerBehavior = PlayerBehavior::Instance();
        ShowPreview();
    }

    upgrade = UpgradesController::GetUpgradeByType(upgradeType);
    if (NextStageIsPremium()) {
        if (Engine::SpriteRenderer* preview = previewSpriteRenderer.get())
            preview->SetSprite(upgrade->NextStage()->PreviewSprite());
        if (Engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(true);
    }
}

// False for an unknown upgrade and for one with no stage left, so after a true result NextStage
// can be used without another null test.
bool RewardedVideoPurchaseZoneBehaviour::NextStageIsPremium() const {
    if (!upgrade) return false;
    const BaseUpgradeStage* next = upgrade->NextStage();
    return next && next->IsPremium();
}

bool RewardedVideoPurchaseZoneBehaviour::PlayerStandsInZone() const {
    // Only the box's centre and size are read, so this works while the collider is disabled, as it
    // is during Initialise.
    const Engine::BoxCollider* box = boxCollider.get();
    if (!box) return false;
    const Engine::Vector3 center = transform().position() + box->center();
    const Engine::Vector3 halfExtents = glm::abs(box->size());
    const std::uint32_t mask = PhysicsHelper::EveryLayerExcept(PhysicsHelper::LAYER_BUYINGPOINT());
    for (const Engine::Collider* c : gameObject().world().physics().OverlapBox(center, halfExtents, mask, true))
        if (c->gameObject().CompareTag(PhysicsHelper::TAG_PLAYER)) return true;
    return false;
}

void RewardedVideoPurchaseZoneBehaviour::ShowPreview() {
    isVisible = true;
    if (Engine::Animator* a = previewAnimator.get()) {
        a->gameObject().SetActive(true);
        a->SetTrigger(ANIMATOR_SHOW_HASH());
    }
}

void RewardedVideoPurchaseZoneBehaviour::PutPreviewAway() {
    if (Engine::Animator* a = previewAnimator.get()) {
        // Put back to the start of its default state before it is switched off, so the next
        // ShowPreview does not carry on from an old pose.
        a->Play(ANIMATOR_DEFAULT_HASH(), -1, 0.0f);
        a->gameObject().SetActive(false);
    }
}

void RewardedVideoPurchaseZoneBehaviour::PlayerEnteredZone() { ShowPreview(); }

void RewardedVideoPurchaseZoneBehaviour::PlayerLeavedZone() {
    isVisible = false;
    // Unlike PutPreviewAway, this leaves the object active so that the hide animation can play.
    if (Engine::Animator* a = previewAnimator.get()) a->SetTrigger(ANIMATOR_HIDE_HASH());
}

void RewardedVideoPurchaseZoneBehaviour::OnTriggerEnter(Engine::Collider& other) {
    // Another collider of the same player must not clear isPlayerStandInZone, or the window would
    // be offered twice in one stay.
    if (isPlayerInZone) return;
    PlayerBehavior* player = other.gameObject().GetComponentInParent<PlayerBehavior>();
    if (!player) return;
    playerBehavior = player;
    isPlayerInZone = true;
    isPlayerStandInZone = false;
}

void RewardedVideoPurchaseZoneBehaviour::OnTriggerExit(Engine::Collider& other) {
    if (!other.gameObject().GetComponentInParent<PlayerBehavior>()) return;
    isPlayerInZone = false;
    isPlayerStandInZone = false;
    playerBehavior.reset();
}

void RewardedVideoPurchaseZoneBehaviour::Update() {
    PlayerBehavior* player = playerBehavior.get();
    if (!isPlayerInZone || isPlayerStandInZone || !player || player->IsRunning()) return;
    // Set before the remaining tests, so a stop counts even when no window opens. The player has
    // to leave and come back for another try.
    isPlayerStandInZone = true;
    if (!NextStageIsPremium()) return;
    PremiumUpgradeWindow* window = premiumUpgradeWindow.get();
    if (!window) window = UIController::GetPage<PremiumUpgradeWindow>();
    if (!window) return;  // the page system has logged the missing page
    // Bound before the page is shown, so it opens with this zone's price and picture.
    window->SetUpgrade(this, upgrade);
    UIController::ShowPage<PremiumUpgradeWindow>();
    PutPreviewAway();
}

void RewardedVideoPurchaseZoneBehaviour::OnUpgradePurchased() {
    // The trigger goes first, so the zone cannot be entered anew during the 0.2 second shrink.
    if (Engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(false);
    // The zone may be destroyed before the tween ends, so the callback holds a handle and not a
    // plain pointer.
    Engine::Handle<Engine::GameObject> self(&gameObject());
    TweenExtensions::DOScale(transform(), 0.0f, PURCHASED_SHRINK_TIME)->SetEasing(Ease::Type::BackIn)->OnComplete([self] {
        if (Engine::GameObject* go = self.get()) go->SetActive(false);
    });
}

void RewardedVideoPurchaseZoneBehaviour::Reflect(Engine::TypeBuilder<RewardedVideoPurchaseZoneBehaviour>& t) {
    t.Field("previewAnimator", &RewardedVideoPurchaseZoneBehaviour::previewAnimator)
        .Field("previewSpriteRenderer", &RewardedVideoPurchaseZoneBehaviour::previewSpriteRenderer)
        .Field("boxCollider", &RewardedVideoPurchaseZoneBehaviour::boxCollider);
}

}  // namespace Orvane::Kelporia
