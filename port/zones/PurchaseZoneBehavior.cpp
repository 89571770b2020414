#include "port/zones/PurchaseZoneBehavior.h"

#include <algorithm>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/particles/PhysicsHelper.h"

namespace Orvane::Kelporia {

int PurchaseZoneBehavior::DEFAULT_STATE_HASH() { return Engine::Animator::StringToHash("Default"); }
int PurchaseZoneBehavior::SPAWN_HASH() { return Engine::Animator::StringToHash("Spawn"); }
int PurchaseZoneBehavior::HIDE_HASH() { return Engine::Animator::StringToHash("Hide"); }
int PurchaseZoneBehavior::SPEND_HASH() { return Engine::Animator::StringToHash("Spend"); }
int PurchaseZoneBehavior::STOP_SPEND_HASH() { return Engine::Animator::StringToHash("Stop Spend"); }

Engine::Vector3 PurchaseZoneBehavior::MoneyRVPosition() const {
    const Engine::Transform* marker = moneyRVPosition.get();
    return marker ? marker->position() : transform().position();
}

void PurchaseZoneBehavior::Awake() {
    if (Engine::Image* fill = fillImage.get()) fill->SetFillAmount(0.0f);
}

void PurchaseZoneBehavior::OnDisable() {
    // A deactivated zone hears no trigger exit: the player must not go on paying into it.
    ReleasePlayer();
    isPlayerInPurchaseZone = false;
}

void PurchaseZoneBehavior::ReleasePlayer() {
    isPurchaseActive = false;
    if (PlayerBehavior* p = PlayerBehavior::Instance()) p->ExitBuyingPoint(this);
}

void PurchaseZoneBehavior::OnTriggerEnter(Engine::Collider& other) {
    if (!isBuyingPointActivated || isPlayerInPurchaseZone) return;
    PlayerBehavior* entering = other.gameObject().GetComponentInParent<PlayerBehavior>();
    if (!entering) return;  // crews and customers walk through without occupying the zone
    isPlayerInPurchaseZone = true;
    player = entering;
    // Nothing left of a real price: the purchase is complete. A free stage is still taken.
    if (cost > 0 && AmountLeft() <= 0) return;
    if (entering->IsRunning()) isPurchaseActive = false;
    playerEnteredTime = Engine::Time::realtimeSinceStartup();
    entering->EnterBuyingPoint(this);
}

void PurchaseZoneBehavior::OnTriggerExit(Engine::Collider& other) {
    PlayerBehavior* leaving = other.gameObject().GetComponentInParent<PlayerBehavior>();
    if (!leaving) return;
    isPlayerInPurchaseZone = false;
    player = leaving;
    leaving->ExitBuyingPoint(this);
    isPurchaseActive = false;
}

void PurchaseZoneBehavior::SetIsSpending(bool value) {
    if (value == isSpending) return;
    isSpending = value;
    if (value) {
        ResetTrigger(STOP_SPEND_HASH());
        Fire(SPEND_HASH());
    } else {
        ResetTrigger(SPEND_HASH());
        Fire(STOP_SPEND_HASH());
    }
}

void PurchaseZoneBehavior::OnAmountSpentChanged() {
    if (Engine::Text* text = amountText.get()) text->SetText(CurrenciesHelper::Format(AmountLeft()));
    // A free purchase has nothing to fill.
    if (Engine::Image* fill = fillImage.get())
        fill->SetFillAmount(cost > 0 ? std::clamp(static_cast<float>(AmountSpent()) / static_cast<float>(cost), 0.0f, 1.0f)
                                     : 0.0f);
}

void PurchaseZoneBehavior::Init(int hash) {
    LoadSave(hash);
    if (Engine::Image* fill = fillImage.get()) fill->SetFillAmount(0.0f);
    OnAmountSpentChanged();
}

void PurchaseZoneBehavior::Init(int hash, int newCost) {
    LoadSave(hash);
    cost = newCost;
    OnAmountSpentChanged();
}

void PurchaseZoneBehavior::InitEmpty(int hash, int newCost) {
    LoadSave(hash);
    save->value = 0;
    if (Engine::Image* fill = fillImage.get()) fill->SetFillAmount(0.0f);
    if (newCost != -1) cost = newCost;
    OnAmountSpentChanged();
}

void PurchaseZoneBehavior::Show(bool instantly) {
    gameObject().SetActive(true);
    if (instantly)
        transform().SetLocalScale(Engine::Vector3(1.0f));
    else
        Fire(SPAWN_HASH());
    SetTriggerEnabled(true);
    OnAmountSpentChanged();
}

void PurchaseZoneBehavior::Hide(bool instantly) {
    ReleasePlayer();
    SetTriggerEnabled(false);
    if (instantly) {
        gameObject().SetActive(false);
    } else if (animator.get()) {
        Fire(HIDE_HASH());
    } else {
        // Nothing animates the hide, so nothing would report its end.
        OnHideAnimEnded();
    }
}

void PurchaseZoneBehavior::OnHideAnimEnded() {
    gameObject().SetActive(false);
    SetTriggerEnabled(false);
}

bool PurchaseZoneBehavior::IsPlayerInZone() const {
    const Engine::BoxCollider* box = trigger.get();
    if (!box) return false;
    const Engine::Vector3 center = transform().position() + box->center();
    const Engine::Vector3 halfExtents = glm::abs(box->size());
    const std::uint32_t mask = PhysicsHelper::EveryLayerExcept(PhysicsHelper::LAYER_BUYINGPOINT());
    for (const Engine::Collider* c : gameObject().world().physics().OverlapBox(center, halfExtents, mask, true))
        if (c->gameObject().CompareTag(PhysicsHelper::TAG_PLAYER)) return true;
    return false;
}

void PurchaseZoneBehavior::SetTriggerEnabled(bool enabled) {
    if (Engine::BoxCollider* box = trigger.get()) box->SetEnabled(enabled);
}

void PurchaseZoneBehavior::Fire(int hash) {
    if (Engine::Animator* a = animator.get()) a->SetTrigger(hash);
}

void PurchaseZoneBehavior::ResetTrigger(int hash) {
    if (Engine::Animator* a = animator.get()) a->ResetTrigger(hash);
}

void PurchaseZoneBehavior::Reflect(Engine::TypeBuilder<PurchaseZoneBehavior>& t) {
    t.Base<BuyingPoint>()
        .Field("amountText", &PurchaseZoneBehavior::amountText)
        .Field("trigger", &PurchaseZoneBehavior::trigger)
        .Field("animator", &PurchaseZoneBehavior::animator)
        .Field("fillImage", &PurchaseZoneBehavior::fillImage)
        .Field("moneyRVPosition", &PurchaseZoneBehavior::moneyRVPosition);
}

}  // namespace Orvane::Kelporia
