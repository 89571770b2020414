#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace Orvane::Kelporia {
class MoneyStackBehaviour;
}

namespace Orvane::Kelporia::Fishing {

class FishingController;
class FishingCustomerBehavior;

// Posts a normal request a random time after the previous one was paid and its money picked
// up; money still lying at the customer holds the next request back.
class FishingRequestSpawner {
public:
    static constexpr int CHECK_FRAMES = 12;         // frames between two checks of the wait
    static constexpr float OFFER_HIDE_TIME = 0.5f;  // seconds from hiding the special offer to the request

    float minSpawnDelay = 60.0f;   ///< seconds, shortest wait for the next request
    float maxSpawnDelay = 180.0f;  ///< seconds, longest wait
    int requestFishesAmount = 3;

    void Initialise(FishingController* controller);
    void Activate();
    void OnMoneyPicked();
    void OnRequestCompleted() { Activate(); }
    void Disable();

    bool IsActive() const { return isActive; }
    float NextSpawnTime() const { return nextSpawnTime; }

    static void Reflect(Engine::TypeBuilder<FishingRequestSpawner>& t);

private:
    Engine::Routine TimerRoutine();
    float RandomDelay() const;

    bool isActive = false;
    float nextSpawnTime = 0.0f;
    Engine::RoutineHandle timerRoutine;
    Engine::Handle<FishingController> fishingController;
    Engine::Handle<FishingCustomerBehavior> fishingCustomer;
    Engine::Handle<MoneyStackBehaviour> fishingMoneyStack;
};

}  // namespace Orvane::Kelporia::Fishing
