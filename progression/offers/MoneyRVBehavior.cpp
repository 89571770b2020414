/*
 * Runs a money can from its placing to its shrinking away. Init resets the state and makes it the
 * active can; a player standing still in it opens the reward window, and a grant starts the
 * pay-out. Hide plays the animation whose end arrives through the relay at OnHideAnimEnded, which
 * shrinks and deactivates the can. The flags isBusy, isHiding and isIssuance keep these paths from
 * cutting into each other.
 */
#include "progression/offers/MoneyRVBehavior.h"

#include <fmt/format.h>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/particles/ParticleCase.h"
#include "framework/particles/ParticlesController.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/level/LevelController.h"
#include "port/zones/PurchaseZoneBehavior.h"
#include "progression/offers/MoneyRVAnimationCallbackHandler.h"
#include "progression/offers/PlayerStandWatch.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/UIRewardWindow.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kSprayHeight = 1.5f;     // metres above the can
constexpr float kSprayDuration = 2.0f;   // seconds
constexpr float kTextX = -3.0f;          // metres beside the can
constexpr float kTextBaseY = 7.0f;       // metres above the can
constexpr float kTextStepY = 1.8f;       // metres between texts
constexpr float kTextDepthSpread = 1.2f;  // metres either way
constexpr float kIssuanceTail = 0.1f;    // seconds after the pay-out before the rest is paid
}  // namespace

void MoneyRVBehavior::Awake() {
    if (Engine::Animator* a = animator.get()) {
        callbackHandler = a->gameObject().GetComponent<MoneyRVAnimationCallbackHandler>();
        if (MoneyRVAnimationCallbackHandler* relay = callbackHandler.get()) relay->moneyRVBehavior = this;
    }
}

// Every flag is reset because the same object may have been hidden or paid out before. The scale
// is restored too, since the last hide shrank it to zero.
void MoneyRVBehavior::Init(const Engine::Vector3& spawnPosition, int newAmount) {
    amount = newAmount;
    transform().SetPosition(spawnPosition);
    transform().SetLocalScale(Engine::Vector3(1.0f));
    spawnTime = Engine::Time::time();
    isHiding = false;
    isIssuance = false;
    if (Engine::Animator* a = animator.get()) a->Play(SPAWN_HASH(), -1, 0.0f);
    activeMoneyRVBehaviour = this;
    isTutor = false;
    isBusy = false;
    PurchaseZoneBehavior::nextMoneyRVAvailableTime = Engine::Time::time() + NEXT_CAN_DELAY;
}

// Must follow Init, which clears isTutor and sets its own amount.
void MoneyRVBehavior::InitTutorial(int newAmount) {
    amount = newAmount;
    isTutor = true;
}

void MoneyRVBehavior::Update() {
    if (PlayerBehavior::Instance()) {
        Engine::Vector3 offset = PlayerBehavior::Position() - transform().position();
        // Height is dropped so that only the distance on the ground counts.
        offset.y = 0.0f;
        const bool farAway = glm::length(offset) > MAX_PLAYER_DISTANCE;
        // Both limits must be passed: a player 25 m away after 4 s keeps the can, and so does one
        // 5 m away after a minute.
        if (farAway && Engine::Time::time() - spawnTime >= DURATION && !isHiding && !isIssuance) Hide();
    }
    // Needs neither distance nor age. While the can is busy Hide returns early, so this tries
    // again next frame.
    if (!LevelController::RVObjectsEnabled() && !isHiding) Hide();
}

void MoneyRVBehavior::OnDisable() {
    StopCoroutine(standingWatch);
    standingWatch = {};
}

void MoneyRVBehavior::Hide() {
    if (isBusy) return;
    isHiding = true;
    if (animator.get() && callbackHandler.get())
        FireTrigger(HIDE_HASH());
    else
        OnHideAnimEnded();  // nothing would report the end of an animation
}

void MoneyRVBehavior::OnHideAnimEnded() {
    // Set here as well because DisableBehaviour arrives without going through Hide.
    isHiding = true;
    // The tween may finish after the can is destroyed, so it holds a handle instead of a raw
    // pointer.
    Engine::Handle<Engine::GameObject> self(&gameObject());
    TweenExtensions::DOScale(transform(), 0.0f, SHRINK_TIME)->SetEasing(Ease::Type::SineIn)->OnComplete([self] {
        if (Engine::GameObject* go = self.get()) go->SetActive(false);
    });
    InvokeOnHidden();
    // Another can may have become the active one since, and it must not be forgotten.
    if (activeMoneyRVBehaviour.get() == this) activeMoneyRVBehaviour.reset();
}

void MoneyRVBehavior::DisableActiveBehaviour() { DisableBehaviour(activeMoneyRVBehaviour.get()); }

void MoneyRVBehavior::DisableBehaviour(MoneyRVBehavior* can) {
    if (!can || can->isHiding || can->isIssuance) return;
    can->OnHideAnimEnded();
}

void MoneyRVBehavior::OnTriggerEnter(Engine::Collider& other) {
    if (isIssuance || !other.gameObject().GetComponentInParent<PlayerBehavior>()) return;
    // Stopping the earlier watch keeps a repeated entry from opening the window twice.
    StopCoroutine(standingWatch);
    standingWatch = StartCoroutine(StandingWatch());
}

void MoneyRVBehavior::OnTriggerExit(Engine::Collider& other) {
    if (!other.gameObject().GetComponentInParent<PlayerBehavior>()) return;
    StopCoroutine(standingWatch);
    standingWatch = {};
}

Engine::Routine MoneyRVBehavior::StandingWatch() {
    co_await WaitForPlayerToStandStill();
    // This routine is about to end, so its handle is dropped before a later exit or disable could
    // try to stop it.
    standingWatch = {};
    OpenWindow();
}

void MoneyRVBehavior::OpenWindow() {
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    if (!window) {
        Engine::Debug::LogError("[Money RV]: there is no reward window to offer the can in");
        return;
    }
    // Blocks Hide while the window is up; the first callback has to clear it before hiding the
    // can.
    isBusy = true;
    Engine::Handle<MoneyRVBehavior> self(this);
    window->InitialiseAndActivate(
        RVType::MoneyCan, isTutor, amount,
        [self] {
            if (MoneyRVBehavior* can = self.get()) {
                can->isBusy = false;
                can->Hide();
            }
        },
        [self] {
            if (MoneyRVBehavior* can = self.get()) can->OnRewardGranted();
        });
}

void MoneyRVBehavior::OnRewardGranted() {
    // A second grant during the pay-out would pay the amount twice; the flag stays set until the
    // next Init.
    if (isIssuance) return;
    isIssuance = true;
    InvokeOnRewardGranted();
    // On the tween host: the pay-out goes on whatever becomes of the can.
    Tween::InvokeCoroutine(Issuance(Engine::Handle<MoneyRVBehavior>(this), amount, transform().position()));
}

// Static, and given the amount and position by value, so the money is still paid if the can is
// destroyed midway; each use of the can resolves the handle again.
Engine::Routine MoneyRVBehavior::Issuance(Engine::Handle<MoneyRVBehavior> can, int amount, Engine::Vector3 position) {
    if (MoneyRVBehavior* c = can.get()) {
        // The can may have been deactivated or shrunk by now, and it has to be visible for its
        // pay-out animation.
        c->gameObject().SetActive(true);
        c->transform().SetLocalScale(Engine::Vector3(1.0f));
    }
    // Integer division drops the remainder: an amount of 103 gives slices of 20.
    const int slice = amount / ISSUANCE_TEXT_COUNT;
    // Counted from before the start delay, so 2.1 s in all leaves about 1.5 s for slices. At 0.4 s
    // apart, at most four fit in.
    const float endTime = Engine::Time::time() + ISSUANCE_DURATION + kIssuanceTail;
    // Zero lets the first pass of the loop pay at once.
    float nextTextTime = 0.0f;
    int textIndex = 0;
    int paid = 0;

    co_await Engine::WaitForSeconds(ISSUANCE_START_DELAY);

    if (MoneyRVBehavior* c = can.get()) {
        c->FireTrigger(ISSUANCE_HASH());
        position = c->transform().position();
    }
    if (auto spray = ParticlesController::PlayParticle(PARTICLE_MONEY_SPLASH))
        spray->SetPosition(position + Engine::Vector3(0.0f, kSprayHeight, 0.0f)).SetDuration(kSprayDuration);

    while (Engine::Time::time() < endTime) {
        if (Engine::Time::time() >= nextTextTime) {
            const Engine::Vector3 at = position + Engine::Vector3(kTextX, kTextStepY * static_cast<float>(textIndex) + kTextBaseY,
                                                                  Engine::Random::Range(-kTextDepthSpread, kTextDepthSpread));
            FloatingTextController::SpawnFloatingText(TEXT_MONEY, fmt::format("+{}", slice), at);
            nextTextTime = Engine::Time::time() + ISSUANCE_TEXT_INTERVAL;
            paid += slice;
            CurrenciesController::Add(Currency::Type::Money, slice, true);
            ++textIndex;
        }
        co_await Engine::WaitForNextFrame();
    }
    // Pays what the slices left over, so the total is exact at any frame rate: for 103, four
    // slices make 80 and the last 23 come here.
    if (amount - paid > 0) CurrenciesController::Add(Currency::Type::Money, amount - paid, true);
    AnalyticsController::OnMoneyPicked(Currency::Type::Money, static_cast<float>(amount), "Money Can", "0");

    if (MoneyRVBehavior* c = can.get()) {
        // Still set from the window, and Hide would return early without this.
        c->isBusy = false;
        c->Hide();
    }
}

void MoneyRVBehavior::FireTrigger(int hash) {
    if (Engine::Animator* a = animator.get()) a->SetTrigger(hash);
}

void MoneyRVBehavior::Reflect(Engine::TypeBuilder<MoneyRVBehavior>& t) {
    t.Base<ObjectRV>().Field("animator", &MoneyRVBehavior::animator);
}

}  // namespace Orvane::Kelporia
