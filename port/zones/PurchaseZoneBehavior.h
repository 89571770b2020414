#pragma once
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "port/zones/BuyingPoint.h"

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia {

class MoneyRVBehavior;
class PlayerBehavior;

// A buying point shaped as a box trigger on the ground, with the amount left as text, a ring
// that fills as money comes in and an animated icon. Only the player occupies it: other
// colliders walking through change nothing.
class PurchaseZoneBehavior : public BuyingPoint {
public:
    const char* TypeName() const override { return "PurchaseZoneBehavior"; }

    static int DEFAULT_STATE_HASH();
    static int SPAWN_HASH();
    static int HIDE_HASH();
    static int SPEND_HASH();
    static int STOP_SPEND_HASH();
    // Game seconds before which no zone offers a money can; shared by all zones.
    static inline float nextMoneyRVAvailableTime = 0.0f;
    static constexpr const char* MONEY_RV_POOL = "Money RV";
    static constexpr float MONEY_RV_DISTANCE = 5.0f;  // metres from the zone within which a can is offered
    static constexpr float NEXT_MONEY_RV_DELAY = 20.0f;  // seconds after a can hid before the next

    Engine::Handle<Engine::Text> amountText;
    Engine::Handle<Engine::BoxCollider> trigger;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::Image> fillImage;
    Engine::Handle<Engine::Transform> moneyRVPosition;  // where a money-can offer would stand

    Engine::BoxCollider* Trigger() const { return trigger.get(); }
    Engine::Vector3 MoneyRVPosition() const;
    bool IsPlayerInPurchaseZoneFlag() const { return isPlayerInPurchaseZone; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool IsSpending() const override { return isSpending; }
    void SetIsSpending(bool value) override;
    void OnAmountSpentChanged() override;

    void Init(int hash) override;
    void Init(int hash, int newCost);
    void InitEmpty(int hash, int newCost);

    void Show(bool instantly) override;
    void Hide(bool instantly) override;
    // The end of the hide animation (relayed by PurchaseZoneAnimHelper).
    virtual void OnHideAnimEnded();

    // An overlap test around the trigger (twice its size) for a collider tagged "Player".
    // The player's collider overlaps the trigger itself.
    bool IsPlayerInTrigger() const;
    bool IsPlayerInZone() const;

    // Places a money can beside the zone (the checks of Update decide when).
    virtual void SuggestMoneyRV();
    // The zone's can has hidden: the zone forgets it and the next can waits.
    void DisableMoneyRV();
    MoneyRVBehavior* ActiveMoneyRV() const { return activeMoneyRV.get(); }
    // Whether a can may be offered now: the time, the player's distance and money, the switches.
    bool ShouldSuggestMoneyRV() const;

    static void Reflect(Engine::TypeBuilder<PurchaseZoneBehavior>& t);

protected:
    // The player leaves this zone's list and money stops: for every way the zone goes away.
    void ReleasePlayer();
    void OnPointBought() override;
    // Unsubscribes and forgets the can without hiding it.
    void DropMoneyRV();
    void SetTriggerEnabled(bool enabled);
    // Fires an animator trigger; without an animator nothing animates.
    void Fire(int hash);
    void ResetTrigger(int hash);

    bool isPlayerInPurchaseZone = false;
    Engine::Handle<PlayerBehavior> player;  // the last player seen by a trigger contact
    bool isSpending = false;
    std::shared_ptr<Pool> moneyRVPool;
    Engine::Handle<MoneyRVBehavior> activeMoneyRV;
    Engine::Connection moneyRVHidden{};
};

}  // namespace Orvane::Kelporia
