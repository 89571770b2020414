#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TypeBuilder.h"
#include "port/upgrades/UpgradeType.h"
#include "port/zones/IDistanceToggle.h"

namespace Orvane::Kelporia {

class BaseUpgrade;
class PlayerBehavior;
class PremiumUpgradeWindow;

// Stands in the world in place of an upgrade zone whose next stage is premium. When the player
// stops in it, the premium window offers that stage for money or for a rewarded video.
class RewardedVideoPurchaseZoneBehaviour final : public Engine::Behaviour, public IDistanceToggle {
public:
    const char* TypeName() const override { return "RewardedVideoPurchaseZoneBehaviour"; }

    static constexpr float SHOWING_DISTANCE = 12.0f;  // metres
    static constexpr float PURCHASED_SHRINK_TIME = 0.2f;  // seconds
    static constexpr int ANIMATOR_SHOW_HASH() { return Engine::Animator::StringToHash("Show"); }
    static constexpr int ANIMATOR_HIDE_HASH() { return Engine::Animator::StringToHash("Hide"); }
    static constexpr int ANIMATOR_DEFAULT_HASH() { return Engine::Animator::StringToHash("Default"); }

    Engine::Handle<Engine::Animator> previewAnimator;
    Engine::Handle<Engine::SpriteRenderer> previewSpriteRenderer;
    Engine::Handle<Engine::BoxCollider> boxCollider;

    // A zone just taken from the level's premium-zone pool and placed: binds it to the upgrade
    // and opens it when the upgrade's next stage is premium.
    void Initialise(Kelporia::UpgradeType upgradeType);
    // The stage was bought in the window: the zone shrinks back into its pool.
    void OnUpgradePurchased();

    BaseUpgrade* Upgrade() const { return upgrade; }
    bool IsPlayerInZone() const { return isPlayerInZone; }

    bool IsShowing() const override { return isShowing; }
    bool IsVisible() const override { return isVisible; }
    float ShowingDistance() const override { return SHOWING_DISTANCE; }
    Engine::Vector3 DistancePointPosition() const override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<RewardedVideoPurchaseZoneBehaviour>& t);

private:
    bool PlayerStandsInZone() const;
    void ShowPreview();
    void PutPreviewAway();
    bool NextStageIsPremium() const;

    BaseUpgrade* upgrade = nullptr;  // owned by the registry
    Engine::Handle<PremiumUpgradeWindow> premiumUpgradeWindow;
    Engine::Handle<PlayerBehavior> playerBehavior;
    bool isPlayerInZone = false;
    bool isPlayerStandInZone = false;  // the window was offered for this stay
    bool isShowing = false;
    bool isVisible = false;
};

}  // namespace Orvane::Kelporia
