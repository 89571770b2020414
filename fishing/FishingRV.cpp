/*
 * Manages a special offer in the world and opens a reward window when the player walks into it.
 * Initialise has to come first: it fetches the save object that OnPlayerEntered reads and connects
 * the trigger zone. Activate and Disable then flip isActive and start the matching effects. The
 * callbacks hold a handle to the controller and reach the offer through SpecialRequestOffer(), so
 * they do nothing to the offer's state once the controller is gone.
 */
#include "fishing/FishingRV.h"

#include <cmath>

#include <fmt/format.h>

#include "fishing/FishingController.h"
#include "fishing/FishingTutorialSave.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/ui/UIRewardWindow.h"

namespace Orvane::Kelporia::Fishing {

void FishingRV::Initialise(FishingController* controller) {
    fishingController = controller;
    fishingTutorialSave = SaveController::GetSaveObject<FishingTutorialSave>(
        fmt::format(fmt::runtime(ITutorial::SAVE_IDENTIFIER), ToString(TutorialID::Fishing)));
    // OnPlayerEntered reads isRVUsed without a null check, so a fresh save object takes the place
    // of a missing one.
    if (!fishingTutorialSave) fishingTutorialSave = std::make_shared<FishingTutorialSave>();
    if (PlayerTriggerZone* zone = triggerZone.get()) {
        Engine::Handle<FishingController> owner(controller);
        zone->Initialise(
            [owner] {
                if (FishingController* c = owner.get()) c->SpecialRequestOffer().OnPlayerEntered();
            },
            {});
    }
    if (Engine::GameObject* offer = rvObject.get()) offer->SetActive(false);
}

void FishingRV::Activate() {
    isActive = true;
    if (Engine::GameObject* offer = rvObject.get()) offer->SetActive(true);
    if (Engine::ParticleSystem* shine = shineParticleSystem.get()) shine->Play();
    if (Engine::Animator* a = animator.get()) {
        // Restarting the default state from time zero gives the appear trigger the same starting
        // pose, even if the disappearance was still playing.
        a->Play(ANIMATOR_DEFAULT_STATE, -1, 0.0f);
        a->SetTrigger(ANIMATOR_APPEAR_TRIGGER_HASH);
    }
}

void FishingRV::Disable() {
    isActive = false;
    if (Engine::ParticleSystem* shine = shineParticleSystem.get()) shine->Stop();
    if (Engine::Animator* a = animator.get()) a->SetTrigger(ANIMATOR_DISAPPEAR_TRIGGER_HASH);
    // An offer shown again meanwhile stays.
    Engine::Handle<FishingController> owner(fishingController);
    Engine::Handle<Engine::GameObject> offer = rvObject;
    // The object stays on for HIDE_DELAY so the disappearance can be seen. If Activate runs 0.3 s
    // after Disable, IsActive() is true again when this call fires at 0.5 s, and the object is
    // kept. With the controller gone, it is hidden regardless.
    Tween::DelayedCall(HIDE_DELAY, [owner, offer] {
        FishingController* c = owner.get();
        Engine::GameObject* o = offer.get();
        if (o && !(c && c->SpecialRequestOffer().IsActive())) o->SetActive(false);
    });
}

// With the default rounding mode, a reward of 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4.
int FishingRV::FreeReward(int reward) { return static_cast<int>(std::nearbyint(static_cast<double>(reward) / 2.0)); }

void FishingRV::OnPlayerEntered() {
    // Disable clears isActive at once but hides the object later, so walking in during that gap
    // opens nothing.
    if (!isActive) return;
    FishingController* controller = fishingController.get();
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    if (!controller || !window) return;
    const bool free = !fishingTutorialSave->isRVUsed;
    rewardAmount = controller->GetRVRewardAmount();
    if (free) rewardAmount = FreeReward(rewardAmount);
    Engine::Handle<FishingController> owner(controller);
    // The callback gets its own copy, so the amount paid is the one the window was opened with,
    // even if rewardAmount is worked out again later.
    const int amount = rewardAmount;
    window->InitialiseAndActivate(
        RVType::Fishing, free, amount,
        [owner] {
            if (FishingController* c = owner.get()) c->SpecialRequestOffer().Disable();
        },
        [owner, free, amount] {
            FishingController* c = owner.get();
            if (!c) return;
            if (free) {
                // The free use is spent only in this callback. The other one just takes the offer
                // down, so the next offer is still free.
                c->SpecialRequestOffer().fishingTutorialSave->isRVUsed = true;
                SaveController::MarkAsSaveIsRequired();
            }
            c->ActivateRewardedRequest(amount);
            c->SpecialRequestOffer().Disable();
        });
}

void FishingRV::Reflect(Engine::TypeBuilder<FishingRV>& t) {
    t.Field("rvObject", &FishingRV::rvObject)
        .Field("shineParticleSystem", &FishingRV::shineParticleSystem)
        .Field("animator", &FishingRV::animator)
        .Field("triggerZone", &FishingRV::triggerZone);
}

}  // namespace Orvane::Kelporia::Fishing
