#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/particles/PlayerTriggerZone.h"

namespace Orvane::Kelporia::Fishing {

class FishingController;
class FishingTutorialSave;

// The special-request offer standing in the world: walking into it offers a richer request of
// three fish for a rewarded video, the first one free at half the reward.
class FishingRV {
public:
    static constexpr const char* ANIMATOR_APPEAR_TRIGGER_HASH = "Appear";
    static constexpr const char* ANIMATOR_DISAPPEAR_TRIGGER_HASH = "Disappear";
    static constexpr const char* ANIMATOR_DEFAULT_STATE = "Default";
    static constexpr float HIDE_DELAY = 0.5f;  // seconds from the disappearance to the object's end

    Engine::Handle<Engine::GameObject> rvObject;
    Engine::Handle<Engine::ParticleSystem> shineParticleSystem;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<PlayerTriggerZone> triggerZone;

    void Initialise(FishingController* controller);
    void Activate();
    void Disable();
    // The player walked in.
    void OnPlayerEntered();

    bool IsActive() const { return isActive; }
    int RewardAmount() const { return rewardAmount; }
    // Half the reward, rounded to the nearest integer, halves to even.
    static int FreeReward(int reward);

    static void Reflect(Engine::TypeBuilder<FishingRV>& t);

private:
    Engine::Handle<FishingController> fishingController;
    std::shared_ptr<FishingTutorialSave> fishingTutorialSave;
    bool isActive = false;
    int rewardAmount = 0;
};

}  // namespace Orvane::Kelporia::Fishing
