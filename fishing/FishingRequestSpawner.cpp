/*
 * Waits a random time, and for the money stack to be empty, before asking the controller for a new
 * request. Activate starts the wait as a coroutine on the controller. The coroutine clears
 * isActive after posting, so each wait yields at most one request and the next needs another
 * Activate.
 */
#include "fishing/FishingRequestSpawner.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "fishing/FishingController.h"
#include "fishing/FishingCustomerBehavior.h"
#include "resources/money/MoneyStackBehaviour.h"

namespace Orvane::Kelporia::Fishing {

void FishingRequestSpawner::Initialise(FishingController* controller) {
    fishingController = controller;
    fishingCustomer = controller ? controller->FishingCustomer() : nullptr;
    FishingCustomerBehavior* customer = fishingCustomer.get();
    fishingMoneyStack = customer ? customer->MoneyStack() : nullptr;
}

float FishingRequestSpawner::RandomDelay() const { return Engine::Random::Range(minSpawnDelay, maxSpawnDelay); }

void FishingRequestSpawner::Activate() {
    // Both a completed request and picked-up money lead here, so this check keeps a second timer
    // from starting beside the first.
    if (isActive) return;
    FishingController* controller = fishingController.get();
    if (!controller) return;
    isActive = true;
    nextSpawnTime = Engine::Time::time() + RandomDelay();
    timerRoutine = controller->StartCoroutine(TimerRoutine());
}

void FishingRequestSpawner::Disable() {
    if (FishingController* controller = fishingController.get()) controller->StopCoroutine(timerRoutine);
    timerRoutine.reset();
    isActive = false;
}

void FishingRequestSpawner::OnMoneyPicked() {
    if (!isActive)
        Activate();
    else
        nextSpawnTime = Engine::Time::time() + RandomDelay();
}

Engine::Routine FishingRequestSpawner::TimerRoutine() {
    while (isActive) {
        const MoneyStackBehaviour* stack = fishingMoneyStack.get();
        if (Engine::Time::time() >= nextSpawnTime && (!stack || stack->Amount() == 0)) {
            FishingController* controller = fishingController.get();
            if (!controller) co_return;
            controller->SpecialRequestOffer().Disable();
            co_await Engine::WaitForSeconds(OFFER_HIDE_TIME);
            // The controller may have gone during the wait, so its handle is looked up again.
            if ((controller = fishingController.get())) controller->ActivateRequest(requestFishesAmount);
            nextSpawnTime = Engine::Time::time() + RandomDelay();
            // Cleared only after the request is posted, so OnMoneyPicked during the offer's hide
            // time moves the clock instead of starting another coroutine.
            isActive = false;
            co_return;
        }
        co_await Engine::WaitForFrames(CHECK_FRAMES);
    }
}

void FishingRequestSpawner::Reflect(Engine::TypeBuilder<FishingRequestSpawner>& t) {
    t.Field("minSpawnDelay", &FishingRequestSpawner::minSpawnDelay)
        .Field("maxSpawnDelay", &FishingRequestSpawner::maxSpawnDelay)
        .Field("requestFishesAmount", &FishingRequestSpawner::requestFishesAmount);
}

}  // namespace Orvane::Kelporia::Fishing
