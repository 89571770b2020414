/*
 * Keeps the rod on the stand in step with the upgrade sold by its purchase zone. Init finds that
 * upgrade, listens for its purchase, places the current rod and then shows or hides the stand; a
 * purchase later runs the rod swap, the floating message and the analytics report. Show and Hide
 * share scaleCase, so a new one replaces the tween still running. Callbacks that run after a tween
 * hold handles, because the stand or the rod may be gone by then.
 */
#include "fishing/FishingRodPlaceBehavior.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "framework/tween/TweenExtensions.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/upgrades/FishingRodUpgrade.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/ui/UpgradesFloatingText.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;

void FishingRodPlaceBehavior::Init(bool isLocked, bool showInstant) {
    UpgradePurchaseZoneBehavior* zone = upgradeZone.get();
    if (!zone) {
        Engine::Debug::LogError("[Fishing]: The rod stand has no purchase zone; the rod cannot be upgraded");
    } else {
        // A placed zone template sells nothing of its own: its object's name names the upgrade.
        UpgradeType type = zone->UpgradeType();
        // The type set on the zone wins; the object's name is parsed only when that type is None.
        // A name that doesn't parse leaves None.
        if (type == UpgradeType::None) type = ParseUpgradeType(zone->gameObject().name()).value_or(UpgradeType::None);
        upgrade = UpgradesController::GetUpgrade<FishingRodUpgrade>(type);
        if (!upgrade) Engine::Debug::LogError("[Fishing]: The rod stand's zone '{}' sells no fishing rod", zone->gameObject().name());
        zone->Initialise(type);
    }
    // Connected once, so a repeated Init does not make one purchase run the swap and the report
    // twice.
    if (upgrade && !upgradedConnection) upgradedConnection = upgrade->OnUpgraded.Add(this, [this] { OnFishingRodUpgraded(); });
    SpawnRodVisuals();
    if (isLocked)
        Hide(true);
    else
        Show(showInstant);
}

// Reads the stage at the moment of the call, so after a purchase it yields the new rod. Without an
// upgrade, stage, barrel or template it spawns nothing and leaves rodVisuals as it was, which is
// why SwapRodVisuals clears that handle first.
void FishingRodPlaceBehavior::SpawnRodVisuals() {
    FishingRodStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    Engine::GameObject* holder = barrel.get();
    if (!stage || !holder || stage->VisualsTemplate().empty()) return;
    Engine::GameObject* rod = Engine::Instantiate(stage->VisualsTemplate(), &holder->transform());
    if (!rod) return;
    rod->transform().SetPosition(holder->transform().position());
    rod->transform().SetRotation(Engine::Quaternion{1, 0, 0, 0});
    rodVisuals = rod;
}

void FishingRodPlaceBehavior::KillScale() {
    if (scaleCase) scaleCase->Kill();
    scaleCase.reset();
}

// Sets the starting scale itself, so it works after either kind of Hide: an instant one leaves the
// scale alone, an animated one leaves it at zero.
void FishingRodPlaceBehavior::Show(bool instant) {
    gameObject().SetActive(true);
    if (instant) {
        KillScale();
        transform().SetLocalScale(Engine::Vector3{1.0f});
        return;
    }
    transform().SetLocalScale(Engine::Vector3{0.0f});
    KillScale();
    scaleCase = TE::DOScale(transform(), 1.0f, SCALE_TIME)->SetEasing(Ease::Type::SineOut);
}

void FishingRodPlaceBehavior::Hide(bool instant) {
    KillScale();
    if (instant) {
        gameObject().SetActive(false);
        return;
    }
    Engine::Handle<FishingRodPlaceBehavior> self(this);
    // The object must stay active until the shrink ends, or the stand would vanish at once instead
    // of over 0.4 seconds.
    scaleCase = TE::DOScale(transform(), 0.0f, SCALE_TIME)->SetEasing(Ease::Type::SineOut)->OnComplete([self] {
        if (FishingRodPlaceBehavior* place = self.get()) place->gameObject().SetActive(false);
    });
}

void FishingRodPlaceBehavior::SwapRodVisuals(bool instant) {
    Engine::GameObject* old = rodVisuals.get();
    if (instant || !old) {
        if (old) old->world().Destroy(old);
        rodVisuals.reset();
        SpawnRodVisuals();
        return;
    }
    Engine::Handle<FishingRodPlaceBehavior> self(this);
    Engine::Handle<Engine::GameObject> oldRef(old);
    // The halves run one after the other: 0.3 seconds to shrink the old rod, then 0.3 for the new
    // one to grow, 0.6 in all. The old rod is destroyed even if the stand has gone meanwhile.
    TE::DOScale(old->transform(), 0.0f, SWAP_TIME)->SetEasing(Ease::Type::SineIn)->OnComplete([self, oldRef] {
        if (Engine::GameObject* o = oldRef.get()) o->world().Destroy(o);
        FishingRodPlaceBehavior* place = self.get();
        if (!place) return;
        place->rodVisuals.reset();
        place->SpawnRodVisuals();
        if (Engine::GameObject* rod = place->rodVisuals.get()) {
            // Starts at half size, so the new rod pops up and briefly overshoots full size before
            // settling.
            rod->transform().SetLocalScale(Engine::Vector3{0.5f});
            TE::DOScale(rod->transform(), 1.0f, SWAP_TIME)->SetEasing(Ease::Type::BackOut);
        }
        if (Engine::ParticleSystem* particle = place->spawnParticle.get()) particle->Play();
    });
}

void FishingRodPlaceBehavior::OnFishingRodUpgraded() {
    SwapRodVisuals(false);
    if (const auto& settings = UpgradesFloatingText::Settings()) {
        UpgradePurchaseZoneBehavior* zone = upgradeZone.get();
        // The message rises from the zone, or from the stand itself when there is no zone.
        UpgradesFloatingText::SpawnText(settings->fishingRodUpgradeMessage, settings->fishingRodUpgradeSprite,
                                        settings->fishingRodUpgradeColor, zone ? &zone->transform() : &transform(), TEXT_OFFSET);
    }
    if (upgrade) AnalyticsController::OnFishingRodUpgraded(upgrade->UpgradeLevel());
}

void FishingRodPlaceBehavior::Reflect(Engine::TypeBuilder<FishingRodPlaceBehavior>& t) {
    t.Field("upgradeZone", &FishingRodPlaceBehavior::upgradeZone)
        .Field("barrel", &FishingRodPlaceBehavior::barrel)
        .Field("spawnParticle", &FishingRodPlaceBehavior::spawnParticle);
}

}  // namespace Orvane::Kelporia::Fishing
