#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "port/upgrades/UpgradeType.h"
#include "port/zones/IDistanceToggle.h"
#include "port/zones/PurchaseZoneBehavior.h"

namespace Orvane {
class ParticleCase;
}

namespace Orvane::Kelporia {

class BaseUpgrade;
struct BaseUpgradeStage;
class NavigationArrowCase;

// A purchase zone that sells the next stage of one upgrade (crews, containers, stalls,
// converters, chef bars, the fishing rod), with a preview icon shown when the player is near.
// Unless the level's progression leaves its type out, the progression decides when it shows.
class UpgradePurchaseZoneBehavior : public PurchaseZoneBehavior, public IDistanceToggle {
public:
    const char* TypeName() const override { return "UpgradePurchaseZoneBehavior"; }

    static constexpr const char* PARTICLE_HIGHTLIGHT_NAME = "Purchase Zone Highlight";
    static constexpr const char* SAVE_PREFIX = "Upgrade Purchase Point:";
    static constexpr float HIGHLIGHT_SCALE = 2.3f;
    static int PARTICLE_HIGHTLIGHT();
    static int ICON_SHOW_HASH();
    static int ICON_HIDE_HASH();
    // The save key of the zone selling that type.
    static int SaveHash(Kelporia::UpgradeType type);

    Kelporia::UpgradeType type = Kelporia::UpgradeType::None;
    bool showPreview = true;
    Engine::Handle<Engine::SpriteRenderer> previewSpriteRenderer;
    float previewShowingDistance = 12.0f;  // metres, horizontal

    Kelporia::UpgradeType UpgradeType() const { return type; }
    BaseUpgrade* Upgrade() const { return upgrade; }
    int NextLevel() const { return nextLevel; }
    bool IsHighlightActive() const { return isHighlightActive; }
    bool IsControlledByProgression() const { return controlledByProgression; }
    bool IsInitialised() const { return isInitialised; }
    bool DoesPreviewExist() const { return doesPreviewExist; }
    // The zone has sold the upgrade's last stage.
    bool IsFinished() const;

    // Distance toggle.
    bool IsShowing() const override { return isShowing; }
    void SetIsShowing(bool value) { isShowing = value; }
    bool IsVisible() const override { return isVisible; }
    void SetIsVisible(bool value) { isVisible = value; }
    float ShowingDistance() const override { return previewShowingDistance; }
    Engine::Vector3 DistancePointPosition() const override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called once by the zone's owner with the upgrade it sells; later calls do nothing.
    virtual void Initialise(Kelporia::UpgradeType upgradeType);
    // Sets the zone up for another upgrade from scratch.
    void ResetUpgrade(Kelporia::UpgradeType upgradeType);

    void ActivateZone();
    void DisableZone();
    void RespawnZone(BaseUpgradeStage* stage);
    void SpawnPremiumPurchaseZone();
    // Shows the zone for the upgrade's next stage unless it is on offer already.
    void ActivateFromProgress();
    void PlayHightlightParticle();
    void CreateNavigationArrow();
    void DisableNavigationArrow();
    void ShowPreviewPanel();
    void HidePreviewPanel();
    void Reposition(const Engine::Vector3& position);

    void Show(bool instantly) override;
    void Hide(bool instantly) override;
    void OnHideAnimEnded() override;

    Engine::Event<> OnActivated;
    Engine::Event<> OnDisabled;

    static void Reflect(Engine::TypeBuilder<UpgradePurchaseZoneBehavior>& t);

protected:
    void OnPointBought() override;
    void StopHighlight();
    // Reports the money spent on the purchase to analytics.
    void ReportSpending();
    // The premium zone sold its stage: this zone goes on with the stages after it.
    void OnPremiumStageBought();

    BaseUpgrade* upgrade = nullptr;  // owned by the upgrades registry
    BaseUpgradeStage* nextUpgradeStage = nullptr;  // the stage the zone is set up for
    int nextLevel = 0;  // the stage index on sale
    bool isShowing = false;
    bool isVisible = false;
    bool controlledByProgression = false;
    bool doesPreviewExist = false;
    bool isInitialised = false;
    bool shouldRespawn = false;
    bool isHighlightActive = false;
    std::shared_ptr<ParticleCase> highlightParticleCase;
    std::shared_ptr<NavigationArrowCase> navigationArrowCase;
    bool awaitsPremiumPurchase = false;  // a premium zone sells the next stage for it
    Engine::Connection premiumUpgraded{};
};

}  // namespace Orvane::Kelporia
