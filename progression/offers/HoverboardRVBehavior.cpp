/*
 * Offers the hoverboard to a player who stands still in the trigger, then takes the offer off the
 * pier. Init places and arms it, StandingWatch opens the reward window, and the window's callbacks
 * end in Hide or OnRewardGranted. Both set isHiding and finish in OnHoverHidden, called by the
 * relay when the hide animation ends or directly when it cannot play. isBusy marks the time the
 * window is open.
 */
#include "progression/offers/HoverboardRVBehavior.h"

#include <string>
#include <vector>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIController.h"
#include "progression/offers/HoverboardAnimHandler.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/offers/PlayerStandWatch.h"
#include "progression/ui/UIRewardWindow.h"

namespace Orvane::Kelporia {

void HoverboardRVBehavior::Awake() {
    if (Engine::Animator* a = animator.get()) {
        // The relay must sit on the animator's own object; without it CanAnimateHide is false and
        // the offer vanishes without an animation.
        relay = a->gameObject().GetComponent<HoverboardAnimHandler>();
        if (HoverboardAnimHandler* r = relay.get()) r->rvBehavior = this;
    }
}

void HoverboardRVBehavior::OnDisable() { StopWatch(); }

void HoverboardRVBehavior::LinkSpawner(HoverboardSpawner* spawner) { hoverboardSpawner = spawner; }

void HoverboardRVBehavior::Init(const Engine::Vector3& position) {
    gameObject().SetActive(true);
    transform().SetPosition(position);
    if (Engine::Collider* c = trigger.get()) c->SetEnabled(true);
    // Reset on every placement, so a tutorial offer has to be marked after Init, not before.
    isTutor = false;
    isBusy = false;
    isHiding = false;
}

void HoverboardRVBehavior::OnTriggerEnter(Engine::Collider& other) {
    if (isHiding || !other.gameObject().GetComponentInParent<PlayerBehavior>()) return;
    StopWatch();
    standingWatch = StartCoroutine(StandingWatch());
}

void HoverboardRVBehavior::OnTriggerExit(Engine::Collider& other) {
    if (!other.gameObject().GetComponentInParent<PlayerBehavior>()) return;
    StopWatch();
}

void HoverboardRVBehavior::StopWatch() {
    StopCoroutine(standingWatch);
    standingWatch = {};
}

Engine::Routine HoverboardRVBehavior::StandingWatch() {
    co_await WaitForPlayerToStandStill();
    standingWatch = {};
    // A switched-off trigger reports no exit: an offer that began to hide meanwhile stays shut.
    if (isHiding) co_return;
    OpenWindow();
}

void HoverboardRVBehavior::OpenWindow() {
    UIRewardWindow* window = UIController::GetPage<UIRewardWindow>();
    if (!window) {
        Engine::Debug::LogError("[Hoverboard RV]: there is no reward window to offer the hoverboard in");
        return;
    }
    // Set until one of the two callbacks runs; meanwhile Hide calls from elsewhere are ignored, so
    // the offer does not vanish behind its own window.
    isBusy = true;
    Engine::Handle<HoverboardRVBehavior> self(this);
    const std::vector<std::string> description{isTutor ? TUTOR_DESCRIPTION : NORMAL_DESCRIPTION};
    window->InitialiseAndActivate(
        RVType::Hoverboard, isTutor, 0,
        [self] {
            if (HoverboardRVBehavior* rv = self.get()) {
                // Must come before Hide, which returns at once while isBusy is set.
                rv->isBusy = false;
                rv->Hide();
            }
        },
        [self] {
            if (HoverboardRVBehavior* rv = self.get()) {
                rv->isBusy = false;
                rv->OnRewardGranted();
            }
        },
        description);
}

bool HoverboardRVBehavior::CanAnimateHide() const {
    const Engine::Animator* a = animator.get();
    return a && relay.get() && a->isActiveAndEnabled();
}

void HoverboardRVBehavior::PlayHide() {
    // CanAnimateHide also covers the case of a null animator, so a is valid in the body.
    if (Engine::Animator* a = animator.get(); CanAnimateHide()) a->SetTrigger(HIDE_HASH());
}

void HoverboardRVBehavior::Hide() {
    if (isBusy) return;
    // Read before the hidden event, whose listeners might switch the object off and change the
    // answer after the trigger was already fired.
    const bool animated = CanAnimateHide();
    PlayHide();
    isHiding = true;
    // Needed because the trigger is switched off below and would not report the player leaving.
    StopWatch();
    InvokeOnHidden();
    if (Engine::Collider* c = trigger.get()) c->SetEnabled(false);
    // Nothing would report the end of an animation: the offer goes at once.
    if (!animated) OnHoverHidden();
}

// Repeats the steps of Hide with the grant in between. The player is put on the board before the
// spawner and the listeners hear of it, and the granted event comes before the hidden one.
void HoverboardRVBehavior::OnRewardGranted() {
    const bool animated = CanAnimateHide();
    PlayerBehavior::ActivateHoverboard();
    PlayHide();
    isHiding = true;
    StopWatch();
    if (HoverboardSpawner* spawner = hoverboardSpawner.get()) spawner->ActivateHoverboard(isTutor);
    InvokeOnRewardGranted();
    InvokeOnHidden();
    if (Engine::Collider* c = trigger.get()) c->SetEnabled(false);
    if (!animated) OnHoverHidden();
}

// Deactivating also runs OnDisable, which stops a watch that is still waiting. The object is kept,
// so Init can place it again.
void HoverboardRVBehavior::OnHoverHidden() {
    gameObject().SetActive(false);
    isHiding = false;
}

void HoverboardRVBehavior::Reflect(Engine::TypeBuilder<HoverboardRVBehavior>& t) {
    t.Base<ObjectRV>().Field("animator", &HoverboardRVBehavior::animator).Field("trigger", &HoverboardRVBehavior::trigger);
}

}  // namespace Orvane::Kelporia
