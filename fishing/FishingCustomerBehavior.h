#pragma once
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "fishing/FishType.h"
#include "fishing/FishesStorage.h"
#include "fishing/FishingRequest.h"
#include "fishing/FishingRequestUIIndicator.h"

namespace Orvane::Kelporia {
class MoneyStackBehaviour;
}

namespace Orvane::Kelporia::Fishing {

class FishingController;

// The fishing customer's spot: the customer who shows up with an open request, his bubble and
// basket, and the money stack he pays into for what was caught.
class FishingCustomerBehavior final : public Engine::Behaviour {
public:
    static constexpr const char* SPAWN_STATE = "Spawn";
    static constexpr const char* DESPAWN_TRIGGER = "Despawn";
    static constexpr const char* HOLDING_BOOL = "Holding";
    static constexpr float PREVIEW_TIME = 3.5f;  // seconds the camera rests on the customer when he is served
    static constexpr int MONEY_STEPS = 10;

    const char* TypeName() const override { return "FishingCustomerBehavior"; }
    static void Reflect(Engine::TypeBuilder<FishingCustomerBehavior>& t);

    Engine::Handle<Engine::Animator> characterAnimator;
    Engine::Handle<Engine::SimpleAnimation> moneyCaseAnimation;
    Engine::Handle<Engine::ParticleSystem> appearParticleSystem;
    Engine::Handle<Engine::ParticleSystem> fadeParticleSystem;
    Engine::Handle<Engine::ParticleSystem> trailParticleSystem;
    FishingRequestUIIndicator requestUIIndicator;
    FishesStorage fishesStorage;
    Engine::Handle<Engine::GameObject> obstacleObject;
    Engine::Handle<MoneyStackBehaviour> moneyStackBehaviour;
    Engine::Handle<Engine::GameObject> cameraPreviewPoint;

    void OnEnable() override;
    void OnDisable() override;

    void Initialise(FishingController* controller);
    // Shows the customer with the request; nothing while one is open.
    void Activate(const FishingRequest& request);
    void ActivateCharacter();
    // The player left the fishing mode with these kinds, in catch order; nothing unless a
    // request is open.
    void CompleteRequest(const std::vector<FishType>& caughtFishes);
    void EnableHoldingLayer() { SetHolding(true); }
    void DisableHoldingLayer() { SetHolding(false); }
    void DisableCharacter(bool disableStorage);

    // Developer aids.
    void TestEnableRequest();
    void TestComplete() { CompleteRequest({FishType::Fish1}); }
    void TestFail() { CompleteRequest({}); }
    void TestEnableCharacter() { ActivateCharacter(); }
    void TestDisableCharacter() { DisableCharacter(true); }

    bool IsActive() const { return isActive; }
    FishingRequestUIIndicator& RequestUIIndicator() { return requestUIIndicator; }
    FishesStorage& Basket() { return fishesStorage; }
    MoneyStackBehaviour* MoneyStack() const { return moneyStackBehaviour.get(); }
    Engine::GameObject* CameraPreviewPoint() const { return cameraPreviewPoint.get(); }
    Engine::GameObject* Character() const;
    const std::optional<FishingRequest>& ActiveRequest() const { return activeRequest; }
    // What the request pays for that many caught fish: all of it when every fish was caught.
    static int Payment(const FishingRequest& request, int caught);

private:
    Engine::Routine SuccessRoutine(std::vector<FishType> caughtFishes);
    Engine::Routine FailRoutine();
    Engine::Routine MoneyRoutine(int totalMoney, int steps);
    void SetHolding(bool value);
    static void PlayParticle(const Engine::Handle<Engine::ParticleSystem>& particle);
    void Finish();

    std::optional<FishingRequest> activeRequest;
    Engine::Handle<FishingController> fishingController;
    bool isActive = false;
};

}  // namespace Orvane::Kelporia::Fishing
