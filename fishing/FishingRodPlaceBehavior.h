#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {
class FishingRodUpgrade;
class UpgradePurchaseZoneBehavior;
}  // namespace Orvane::Kelporia

namespace Orvane::Kelporia::Fishing {

// The rod stand: a purchase zone selling the fishing rod's stages, with the current rod standing
// in its barrel.
class FishingRodPlaceBehavior final : public Engine::Behaviour {
public:
    static constexpr float SCALE_TIME = 0.4f;  // seconds of the stand's show and hide
    static constexpr float SWAP_TIME = 0.3f;   // seconds of each half of a rod swap
    static constexpr Engine::Vector3 TEXT_OFFSET{-2.0f, 9.0f, 0.0f};

    const char* TypeName() const override { return "FishingRodPlaceBehavior"; }
    static void Reflect(Engine::TypeBuilder<FishingRodPlaceBehavior>& t);

    Engine::Handle<UpgradePurchaseZoneBehavior> upgradeZone;
    Engine::Handle<Engine::GameObject> barrel;
    Engine::Handle<Engine::ParticleSystem> spawnParticle;

    void Init(bool isLocked, bool showInstant);
    void Show(bool instant);
    void Hide(bool instant);
    // The current stage's rod on the stand, with the swap animation or at once.
    void SwapRodVisuals(bool instant);

    FishingRodUpgrade* Upgrade() const { return upgrade; }
    Engine::GameObject* RodVisuals() const { return rodVisuals.get(); }

private:
    void OnFishingRodUpgraded();
    void SpawnRodVisuals();
    void KillScale();

    FishingRodUpgrade* upgrade = nullptr;  // owned by the upgrades registry
    Engine::Connection upgradedConnection{};
    Engine::Handle<Engine::GameObject> rodVisuals;
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Orvane::Kelporia::Fishing
