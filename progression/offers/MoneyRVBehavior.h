#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "progression/offers/ObjectRV.h"

namespace Orvane::Kelporia {

class MoneyRVAnimationCallbackHandler;

// A can of money placed beside a purchase zone the player cannot afford. Standing still in it
// opens the reward window; after a rewarded video it pays its amount in slices and hides.
class MoneyRVBehavior final : public ObjectRV {
public:
    const char* TypeName() const override { return "MoneyRVBehavior"; }

    static constexpr float DURATION = 10.0f;            // seconds a can stays before it may leave by distance
    static constexpr float MAX_PLAYER_DISTANCE = 20.0f;  // metres on the ground plane
    static constexpr float ISSUANCE_DURATION = 2.0f;    // seconds of the pay-out
    static constexpr int ISSUANCE_TEXT_COUNT = 5;       // the amount is paid in fifths
    static constexpr float NEXT_CAN_DELAY = 20.0f;      // seconds before any zone offers the next can
    static constexpr float SHRINK_TIME = 0.2f;          // seconds of the last shrink into the pool
    static constexpr float ISSUANCE_START_DELAY = 0.6f;  // seconds from the reward to the first slice
    static constexpr float ISSUANCE_TEXT_INTERVAL = 0.4f;  // seconds between slices
    static constexpr const char* PARTICLE_MONEY_SPLASH = "Money Spray";
    static constexpr const char* TEXT_MONEY = "Money RV";
    static constexpr int ISSUANCE_HASH() { return Engine::Animator::StringToHash("Issuance"); }
    static constexpr int SPAWN_HASH() { return Engine::Animator::StringToHash("Spawn"); }

    Engine::Handle<Engine::Animator> animator;

    // Places a can just taken from the pool and makes it the active can.
    void Init(const Engine::Vector3& spawnPosition, int amount);
    // The first can of the money-can tutorial pays what the zone still costs, without a video.
    void InitTutorial(int amount);
    void Hide();
    // The end of the hide animation (from the relay), or at once from DisableBehaviour.
    void OnHideAnimEnded();
    void OnRewardGranted() override;

    int Amount() const { return amount; }
    bool IsHiding() const { return isHiding; }
    bool IsIssuance() const { return isIssuance; }
    float SpawnTime() const { return spawnTime; }

    static MoneyRVBehavior* ActiveMoneyRVBehaviour() { return activeMoneyRVBehaviour.get(); }
    static void DisableActiveBehaviour();
    // Hides the can at once unless it is already hiding or paying out.
    static void DisableBehaviour(MoneyRVBehavior* can);
    // Forgets the active can, as a new process would start.
    static void Reset() { activeMoneyRVBehaviour.reset(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<MoneyRVBehavior>& t);

private:
    Engine::Routine StandingWatch();
    void OpenWindow();
    static Engine::Routine Issuance(Engine::Handle<MoneyRVBehavior> can, int amount, Engine::Vector3 position);
    void FireTrigger(int hash);

    int amount = 0;
    float spawnTime = 0.0f;  // game seconds at Init
    bool isHiding = false;
    bool isIssuance = false;
    Engine::Handle<MoneyRVAnimationCallbackHandler> callbackHandler;
    Engine::RoutineHandle standingWatch;

    static inline Engine::Handle<MoneyRVBehavior> activeMoneyRVBehaviour;
};

}  // namespace Orvane::Kelporia
