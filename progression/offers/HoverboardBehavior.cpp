/*
 * Feeds the board's state to its animator and removes the board when it is dismissed. Awake finds
 * the relay on the animator's object and points it back at this board; Hide fires the trigger, and
 * the relay's event then calls Hidden, which destroys the game object.
 */
#include "progression/offers/HoverboardBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progression/offers/HoverboardAnimationHandler.h"

namespace Orvane::Kelporia {

void HoverboardBehavior::Awake() {
    if (Engine::Animator* a = animator.get()) {
        relay = a->gameObject().GetComponent<HoverboardAnimationHandler>();
        if (HoverboardAnimationHandler* r = relay.get()) r->hoverboard = this;
    }
}

void HoverboardBehavior::Hide() {
    // Only the first call counts, so the trigger is not fired again while the animation is still
    // running.
    if (isHiding) return;
    isHiding = true;
    Engine::Animator* a = animator.get();
    // A disabled animator would never play to the event that calls Hidden.
    if (a && relay.get() && a->isActiveAndEnabled()) {
        a->SetTrigger(RUN);
        return;
    }
    Hidden();
}

void HoverboardBehavior::SetCarrying(bool isCarrying) {
    if (Engine::Animator* a = animator.get()) a->SetBool(IS_CATTYING, isCarrying);
}

void HoverboardBehavior::SetMovementMultiplier(float multiplier) {
    if (Engine::Animator* a = animator.get()) a->SetFloat(MOVEMENT_MULTIPLIER, multiplier);
}

void HoverboardBehavior::ResetFloatingAnimation(bool isCarrying) {
    if (Engine::Animator* a = animator.get()) a->Play(isCarrying ? CARRYING_ANIMATION : MOVEMENT_ANIMATION, -1, 0.0f);
}

void HoverboardBehavior::Hidden() { gameObject().world().Destroy(&gameObject()); }

void HoverboardBehavior::Reflect(Engine::TypeBuilder<HoverboardBehavior>& t) {
    t.Field("animator", &HoverboardBehavior::animator);
}

}  // namespace Orvane::Kelporia
