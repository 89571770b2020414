/*
 * Runs a zone on the ground that the player pays into by standing in it. Trigger contacts sign him
 * in and out through EnterBuyingPoint and ExitBuyingPoint, while SetIsSpending and
 * OnAmountSpentChanged keep the animation, text and ring in step with the payment. Hide closes the
 * trigger first and, unless instant, finishes in OnHideAnimEnded, which derived zones override to
 * reopen. Update may also offer a money can from a pool to a player who is short of money. An Init
 * overload has to load the save before amounts are used.
 */
#include "port/zones/PurchaseZoneBehavior.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/particles/PhysicsHelper.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "integration/console/VantorConsoleController.h"
#include "port/level/LevelController.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/offers/MoneycanTutorial.h"
#include "progression/tutorials/TutorialController.h"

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
    // The pool may not exist yet; SuggestMoneyRV then looks it up again.
    if (PoolManager::PoolExists(MONEY_RV_POOL)) moneyRVPool = PoolManager::GetPoolByName(MONEY_RV_POOL);
}

void PurchaseZoneBehavior::Update() {
    // Counted in when the zone appeared because he stood near it, though outside its trigger, the
    // player hears no trigger exit: once he stands clear of the trigger, his next entry counts.
    if (isPlayerInPurchaseZone && !IsPlayerInTrigger()) isPlayerInPurchaseZone = false;
    if (ShouldSuggestMoneyRV()) SuggestMoneyRV();
}

bool PurchaseZoneBehavior::ShouldSuggestMoneyRV() const {
    // The switches first: before two minutes of play a zone asks nothing else.
    if (!VantorConsoleController::enableRV || !LevelController::CanShowRVs() || !LevelController::RVObjectsEnabled())
        return false;
    // One can per zone at a time, and a shared pause: a can hidden at second 100 keeps every zone
    // from offering until after 120.
    if (Engine::Time::time() <= nextMoneyRVAvailableTime || activeMoneyRV.get()) return false;
    const PlayerBehavior* p = PlayerBehavior::Instance();
    if (!p || glm::length(p->transform().position() - transform().position()) >= MONEY_RV_DISTANCE) return false;
    // Strictly less: with 100 left to pay, a player holding 99 gets the offer and one holding 100
    // does not.
    return CurrenciesController::Get(Currency::Type::Money) < AmountLeft();
}

void PurchaseZoneBehavior::SuggestMoneyRV() {
    MoneyRVBehavior::DisableActiveBehaviour();
    if (!moneyRVPool && PoolManager::PoolExists(MONEY_RV_POOL)) moneyRVPool = PoolManager::GetPoolByName(MONEY_RV_POOL);
    if (!moneyRVPool) {
        // Without cans the offer waits as after a hidden can, rather than asking every frame.
        Engine::Debug::LogError("[Purchase Zone]: There is no pool \"{}\" to offer a money can from", MONEY_RV_POOL);
        nextMoneyRVAvailableTime = Engine::Time::time() + NEXT_MONEY_RV_DELAY;
        return;
    }
    Engine::GameObject* object = moneyRVPool->GetPooledObject(true);
    MoneyRVBehavior* can = object ? object->GetComponent<MoneyRVBehavior>() : nullptr;
    if (!can) {
        Engine::Debug::LogError("[Purchase Zone]: The pool \"{}\" holds no money can", MONEY_RV_POOL);
        // An object without the can component is switched off again, not left standing in the
        // scene.
        if (object) object->SetActive(false);
        nextMoneyRVAvailableTime = Engine::Time::time() + NEXT_MONEY_RV_DELAY;
        return;
    }
    activeMoneyRV = can;
    can->Init(MoneyRVPosition(), LevelController::GetRVMoneyAmount());
    // A missing tutorial is logged by the registry; the can is offered all the same.
    if (auto* tutorial = dynamic_cast<MoneycanTutorial*>(TutorialController::GetTutorial(TutorialID::Coincan));
        tutorial && !tutorial->IsFinished()) {
        tutorial->LinkMoneycan(can, AmountLeft());
        tutorial->StartTutorial();
    }
    // The connection is kept so that DisableMoneyRV and DropMoneyRV can remove it; otherwise a can
    // used again later would still call this zone.
    moneyRVHidden = can->OnHidden.Add(this, [this] { DisableMoneyRV(); });
}

// Forgets the can and starts the shared pause. Without an active can it returns early, so a
// repeated call does not prolong the pause.
void PurchaseZoneBehavior::DisableMoneyRV() {
    MoneyRVBehavior* can = activeMoneyRV.get();
    if (!can) return;
    if (moneyRVHidden) can->OnHidden.Remove(moneyRVHidden);
    moneyRVHidden = {};
    activeMoneyRV.reset();
    nextMoneyRVAvailableTime = Engine::Time::time() + NEXT_MONEY_RV_DELAY;
}

// Leaves nextMoneyRVAvailableTime alone, unlike DisableMoneyRV, so setting up a zone again does
// not hold back offers elsewhere.
void PurchaseZoneBehavior::DropMoneyRV() {
    if (MoneyRVBehavior* can = activeMoneyRV.get(); can && moneyRVHidden) can->OnHidden.Remove(moneyRVHidden);
    moneyRVHidden = {};
    activeMoneyRV.reset();
}

void PurchaseZoneBehavior::OnPointBought() {
    MoneyRVBehavior* can = activeMoneyRV.get();
    if (!can) return;
    MoneyRVBehavior::DisableBehaviour(can);
    // Still needed if hiding the can raised no event; if it did, DisableMoneyRV has already
    // emptied the handle and this changes nothing.
    DropMoneyRV();
}

void PurchaseZoneBehavior::OnDisable() {
    // A deactivated zone hears no trigger exit: the player must not go on paying into it.
    ReleasePlayer();
    isPlayerInPurchaseZone = false;
}

// Stops the payment but leaves isPlayerInPurchaseZone as it was; callers that also end the
// occupancy clear that flag themselves.
void PurchaseZoneBehavior::ReleasePlayer() {
    isPurchaseActive = false;
    if (PlayerBehavior* p = PlayerBehavior::Instance()) p->ExitBuyingPoint(this);
}

void PurchaseZoneBehavior::OnTriggerEnter(Engine::Collider& other) {
    // The second test keeps another contact of the same player from signing him in twice, and
    // makes a player whom ActivateZone counted in leave before he can pay.
    if (!isBuyingPointActivated || isPlayerInPurchaseZone) return;
    PlayerBehavior* entering = other.gameObject().GetComponentInParent<PlayerBehavior>();
    if (!entering) return;  // crews and customers walk through without occupying the zone
    isPlayerInPurchaseZone = true;
    player = entering;
    // Nothing left of a real price: the purchase is complete. A free stage is still taken.
    if (cost > 0 && AmountLeft() <= 0) return;
    if (entering->IsRunning()) isPurchaseActive = false;
    // Real time, whereas the can offers above run on game time; the two values must not be
    // compared.
    playerEnteredTime = Engine::Time::realtimeSinceStartup();
    entering->EnterBuyingPoint(this);
}

// Clears the occupancy even for a player who was never signed in, such as one who entered a
// paid-up zone.
void PurchaseZoneBehavior::OnTriggerExit(Engine::Collider& other) {
    PlayerBehavior* leaving = other.gameObject().GetComponentInParent<PlayerBehavior>();
    if (!leaving) return;
    isPlayerInPurchaseZone = false;
    player = leaving;
    leaving->ExitBuyingPoint(this);
    isPurchaseActive = false;
}

// Acts on changes only, so a repeated value does not restart the animation. The opposite trigger
// is reset first, or one still pending could play after the new one.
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

// Text and ring both derive from cost and the saved amount, so this must follow a change to
// either. With 30 paid of 120 the ring stands at 0.25; overpayment is clamped to 1.
void PurchaseZoneBehavior::OnAmountSpentChanged() {
    if (Engine::Text* text = amountText.get()) text->SetText(CurrenciesHelper::Format(AmountLeft()));
    // A free purchase has nothing to fill.
    if (Engine::Image* fill = fillImage.get())
        fill->SetFillAmount(cost > 0 ? std::clamp(static_cast<float>(AmountSpent()) / static_cast<float>(cost), 0.0f, 1.0f)
                                     : 0.0f);
}

// Keeps the present cost and takes only the saved amount from the hash.
void PurchaseZoneBehavior::Init(int hash) {
    LoadSave(hash);
    if (Engine::Image* fill = fillImage.get()) fill->SetFillAmount(0.0f);
    DropMoneyRV();
    OnAmountSpentChanged();
}

void PurchaseZoneBehavior::Init(int hash, int newCost) {
    LoadSave(hash);
    // Set before OnAmountSpentChanged, which would otherwise show the amount left of the old
    // price.
    cost = newCost;
    DropMoneyRV();
    OnAmountSpentChanged();
}

// Discards what was paid under this hash. A newCost of -1 keeps the present cost, while 0 makes
// the purchase free.
void PurchaseZoneBehavior::InitEmpty(int hash, int newCost) {
    LoadSave(hash);
    save->value = 0;
    if (Engine::Image* fill = fillImage.get()) fill->SetFillAmount(0.0f);
    DropMoneyRV();
    if (newCost != -1) cost = newCost;
    OnAmountSpentChanged();
}

// Opens the object and its trigger but does not set isBuyingPointActivated, without which
// OnTriggerEnter ignores the player.
void PurchaseZoneBehavior::Show(bool instantly) {
    gameObject().SetActive(true);
    // No spawn animation runs here to bring the scale up, so it is set directly.
    if (instantly)
        transform().SetLocalScale(Engine::Vector3(1.0f));
    else
        Fire(SPAWN_HASH());
    SetTriggerEnabled(true);
    OnAmountSpentChanged();
}

// The trigger closes before the animation starts, so nobody can step in while the zone disappears.
// An instant hide never calls OnHideAnimEnded, so whatever a derived zone does there is skipped.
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

// The plain zone simply goes away; derived zones decide here whether to sell again.
void PurchaseZoneBehavior::OnHideAnimEnded() {
    gameObject().SetActive(false);
    SetTriggerEnabled(false);
}

// Halves the size, since OverlapBox takes half extents: a box 4 wide reaches 2 to each side.
// PlayerBehavior is looked for in the parents too, so a child collider counts.
bool PurchaseZoneBehavior::IsPlayerInTrigger() const {
    const Engine::BoxCollider* box = trigger.get();
    if (!box) return false;
    const Engine::Vector3 center = transform().position() + box->center();
    const std::uint32_t mask = PhysicsHelper::EveryLayerExcept(PhysicsHelper::LAYER_BUYINGPOINT());
    for (const Engine::Collider* c : gameObject().world().physics().OverlapBox(center, glm::abs(box->size()) * 0.5f, mask, true))
        if (c->gameObject().GetComponentInParent<PlayerBehavior>()) return true;
    return false;
}

bool PurchaseZoneBehavior::IsPlayerInZone() const {
    const Engine::BoxCollider* box = trigger.get();
    if (!box) return false;
    const Engine::Vector3 center = transform().position() + box->center();
    // The full size is passed as half extents, so a box 4 wide is tested 4 to each side, 8 across.
    const Engine::Vector3 halfExtents = glm::abs(box->size());
    const std::uint32_t mask = PhysicsHelper::EveryLayerExcept(PhysicsHelper::LAYER_BUYINGPOINT());
    // The tag must be on the collider's own object; unlike IsPlayerInTrigger, parents are not
    // searched.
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

// Occupancy, spending and can state are left out; they belong to the running zone, not to its
// setup.
void PurchaseZoneBehavior::Reflect(Engine::TypeBuilder<PurchaseZoneBehavior>& t) {
    t.Base<BuyingPoint>()
        .Field("amountText", &PurchaseZoneBehavior::amountText)
        .Field("trigger", &PurchaseZoneBehavior::trigger)
        .Field("animator", &PurchaseZoneBehavior::animator)
        .Field("fillImage", &PurchaseZoneBehavior::fillImage)
        .Field("moneyRVPosition", &PurchaseZoneBehavior::moneyRVPosition);
}

}  // namespace Orvane::Kelporia
