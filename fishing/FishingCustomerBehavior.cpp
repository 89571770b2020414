/*
 * Carries one customer visit from an opened request to its payment or failure. Activate stores the
 * request and shows the character, bubble and obstacle; CompleteRequest sends the camera over and,
 * from the focus callback, starts the success or the fail coroutine. Both coroutines end in
 * Finish, which hides the character and reports to the controller. Initialise has to run first,
 * because it supplies that controller and the key of the money stack.
 */
#include "fishing/FishingCustomerBehavior.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "fishing/FishingController.h"
#include "framework/tween/TweenExtensions.h"
#include "port/level/LevelController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/camera/TutorialCamera.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia::Fishing {

namespace TE = Orvane::TweenExtensions;

// The indicator is registered by address, so OnDisable has to take the same address out again.
void FishingCustomerBehavior::OnEnable() { DistanceToggle::AddObject(&requestUIIndicator); }

void FishingCustomerBehavior::OnDisable() { DistanceToggle::RemoveObject(&requestUIIndicator); }

Engine::GameObject* FishingCustomerBehavior::Character() const {
    Engine::Animator* animator = characterAnimator.get();
    return animator ? &animator->gameObject() : nullptr;
}

void FishingCustomerBehavior::Initialise(FishingController* controller) {
    fishingController = controller;
    requestUIIndicator.Initialise(controller);
    // A missing stack is only logged: MoneyRoutine tests the handle itself and keeps its timing,
    // so the visit still reaches Finish.
    if (MoneyStackBehaviour* stack = moneyStackBehaviour.get())
        stack->Init(MoneyStackBehaviour::GetMoneyStackHash("fishing", LevelController::LevelNumber(), 1, 1));
    else
        Engine::Debug::LogError("[Fishing]: The fishing customer has no money stack; requests pay nothing");
    if (Engine::GameObject* character = Character()) character->SetActive(false);
    for (const auto* particle : {&appearParticleSystem, &fadeParticleSystem, &trailParticleSystem})
        if (Engine::ParticleSystem* p = particle->get()) p->gameObject().SetActive(false);
    if (Engine::GameObject* obstacle = obstacleObject.get()) obstacle->SetActive(false);
    isActive = false;
}

void FishingCustomerBehavior::Activate(const FishingRequest& request) {
    if (isActive) return;
    // The copy outlives isActive, since SuccessRoutine reads it seconds after the flag is cleared
    // to work out the pay.
    activeRequest = request;
    isActive = true;
    fishesStorage.Reset();
    // DisableCharacter shrinks the basket to zero at the end of a visit, so its scale is restored
    // here for the next one.
    if (Engine::Transform* basket = fishesStorage.StorageTransform()) basket->SetLocalScale(Engine::Vector3{1.0f});
    if (Engine::GameObject* obstacle = obstacleObject.get()) obstacle->SetActive(true);
    ActivateCharacter();
    requestUIIndicator.SetRequest(request);
    requestUIIndicator.Activate();
}

void FishingCustomerBehavior::PlayParticle(const Engine::Handle<Engine::ParticleSystem>& particle) {
    if (Engine::ParticleSystem* p = particle.get()) {
        p->gameObject().SetActive(true);
        p->Play();
    }
}

// Does nothing while the character is already showing, so a repeated call cannot restart the
// entrance.
void FishingCustomerBehavior::ActivateCharacter() {
    Engine::GameObject* character = Character();
    if (!character || character->activeSelf()) return;
    // Needs no null test: Character() is non-null only when the animator exists.
    Engine::Animator* animator = characterAnimator.get();
    // A despawn trigger left from the last visit must not end this entrance early.
    animator->ResetTrigger(DESPAWN_TRIGGER);
    character->SetActive(true);
    animator->Play(SPAWN_STATE, -1, 0.0f);
    PlayParticle(appearParticleSystem);
    if (Engine::SimpleAnimation* moneyCase = moneyCaseAnimation.get()) {
        moneyCase->gameObject().SetActive(true);
        moneyCase->Play();
    }
    SetHolding(false);
}

void FishingCustomerBehavior::SetHolding(bool value) {
    if (Engine::Animator* animator = characterAnimator.get()) animator->SetBool(HOLDING_BOOL, value);
}

void FishingCustomerBehavior::CompleteRequest(const std::vector<FishType>& caughtFishes) {
    if (!isActive) return;
    // Stays in force for the whole closing scene, until Finish releases it.
    requestUIIndicator.EnableForceActivation();
    Engine::Vector3 point = transform().position();
    if (Engine::GameObject* preview = cameraPreviewPoint.get()) point = preview->transform().position();
    // The camera callback runs later, so it holds a handle that turns null if the customer is
    // destroyed, and its own copy of the catch.
    Engine::Handle<FishingCustomerBehavior> self(this);
    TutorialCamera::Focus(
        point, PREVIEW_TIME, {},
        [self, caughtFishes] {
            FishingCustomerBehavior* customer = self.get();
            if (!customer) return;
            if (caughtFishes.empty())
                customer->StartCoroutine(customer->FailRoutine());
            else
                customer->StartCoroutine(customer->SuccessRoutine(caughtFishes));
        },
        {}, true);
    // Cleared here and not in the coroutines, so a second call while the closing scene plays is
    // dropped.
    isActive = false;
}

// A full catch pays the whole reward instead of multiplying the rate, which avoids a rounding
// loss. With a reward of 100 for 3 fish and a rate of 33, three fish pay 100 and two pay 66.
int FishingCustomerBehavior::Payment(const FishingRequest& request, int caught) {
    return caught == request.FishAmount() ? request.Reward() : request.RewardPerFish() * caught;
}

// The list is taken by value because it must live in the coroutine across the waits. With three
// fish the bubble completes after about 0.74 s, payment starts at 2.24 s, and Finish comes at
// about 5.24 s.
Engine::Routine FishingCustomerBehavior::SuccessRoutine(std::vector<FishType> caughtFishes) {
    co_await Engine::WaitForSeconds(0.4);
    SetHolding(true);
    co_await Engine::WaitForSeconds(0.1);
    for (FishType kind : caughtFishes) {
        fishesStorage.AddFish(kind);
        co_await Engine::WaitForSeconds(0.08);
    }
    requestUIIndicator.CompleteRequest(true);
    co_await Engine::WaitForSeconds(1.0);
    DisableCharacter(true);
    requestUIIndicator.Disable();
    co_await Engine::WaitForSeconds(0.5);
    if (Engine::SimpleAnimation* moneyCase = moneyCaseAnimation.get()) moneyCase->gameObject().SetActive(false);
    const int total = activeRequest ? Payment(*activeRequest, static_cast<int>(caughtFishes.size())) : 0;
    // Awaited, so the last coins are on the stack before the final pause and Finish.
    co_await MoneyRoutine(total, MONEY_STEPS);
    co_await Engine::WaitForSeconds(2.0);
    Finish();
}

// Played for an empty catch: a boot goes into the basket, nothing is paid, and Finish comes after
// about 4.3 s.
Engine::Routine FishingCustomerBehavior::FailRoutine() {
    co_await Engine::WaitForSeconds(0.4);
    SetHolding(true);
    fishesStorage.AddFish(FishType::Boot);
    co_await Engine::WaitForSeconds(0.4);
    requestUIIndicator.CompleteRequest(false);
    co_await Engine::WaitForSeconds(1.5);
    DisableCharacter(true);
    requestUIIndicator.Disable();
    co_await Engine::WaitForSeconds(0.5);
    if (Engine::SimpleAnimation* moneyCase = moneyCaseAnimation.get()) moneyCase->gameObject().SetActive(false);
    co_await Engine::WaitForSeconds(1.5);
    Finish();
    // Comes after Finish, so the controller has handled the completed request before the special
    // offer is started.
    if (FishingController* controller = fishingController.get()) controller->ActivateFishingRV(1.0f);
}

// Hiding the character also lets the next ActivateCharacter pass its active check.
void FishingCustomerBehavior::Finish() {
    if (Engine::GameObject* character = Character()) character->SetActive(false);
    if (FishingController* controller = fishingController.get()) controller->OnRequestCompleted();
    requestUIIndicator.DisableForceActivation();
}

// Pays in equal whole parts and adds the remainder at the end, so the sum is exact. For 57 in 10
// steps, ten parts of 5 make 50 and the last call adds 7; a total of 7 gives parts of 0 and is
// paid in one go at the end.
Engine::Routine FishingCustomerBehavior::MoneyRoutine(int totalMoney, int steps) {
    const int perStep = steps != 0 ? totalMoney / steps : 0;
    MoneyStackBehaviour* stack = moneyStackBehaviour.get();
    for (int i = 0; i < steps; ++i) {
        if (stack && perStep > 0) stack->AddMoney(perStep);
        co_await Engine::WaitForSeconds(0.1);
        totalMoney -= perStep;
        // Looked up again after each wait, because the stack may have been destroyed meanwhile.
        stack = moneyStackBehaviour.get();
    }
    if (totalMoney > 0 && stack) stack->AddMoney(totalMoney);
}

// Only starts the departure: the character object stays active so the despawn animation can play,
// and Finish hides it later. With disableStorage false the basket and the holding pose are left as
// they are.
void FishingCustomerBehavior::DisableCharacter(bool disableStorage) {
    if (disableStorage) {
        SetHolding(false);
        if (Engine::Transform* basket = fishesStorage.StorageTransform()) TE::DOScale(*basket, 0.0f, 0.14f);
    }
    if (Engine::Animator* animator = characterAnimator.get()) animator->SetTrigger(DESPAWN_TRIGGER);
    PlayParticle(trailParticleSystem);
    PlayParticle(fadeParticleSystem);
    if (Engine::GameObject* obstacle = obstacleObject.get()) obstacle->SetActive(false);
}

// Asks for three fish at the controller's current reward, or for no money without a controller;
// like any request, it is dropped while one is open.
void FishingCustomerBehavior::TestEnableRequest() {
    FishingController* controller = fishingController.get();
    Activate(FishingRequest(3, controller ? controller->GetRewardAmount() : 0));
}

// Lists the members set from outside; the request, controller and active flag are left out because
// Initialise and Activate set them.
void FishingCustomerBehavior::Reflect(Engine::TypeBuilder<FishingCustomerBehavior>& t) {
    t.Field("characterAnimator", &FishingCustomerBehavior::characterAnimator)
        .Field("moneyCaseAnimation", &FishingCustomerBehavior::moneyCaseAnimation)
        .Field("appearParticleSystem", &FishingCustomerBehavior::appearParticleSystem)
        .Field("fadeParticleSystem", &FishingCustomerBehavior::fadeParticleSystem)
        .Field("trailParticleSystem", &FishingCustomerBehavior::trailParticleSystem)
        .Field("requestUIIndicator", &FishingCustomerBehavior::requestUIIndicator)
        .Field("fishesStorage", &FishingCustomerBehavior::fishesStorage)
        .Field("obstacleObject", &FishingCustomerBehavior::obstacleObject)
        .Field("moneyStackBehaviour", &FishingCustomerBehavior::moneyStackBehaviour)
        .Field("cameraPreviewPoint", &FishingCustomerBehavior::cameraPreviewPoint);
}

}  // namespace Orvane::Kelporia::Fishing
