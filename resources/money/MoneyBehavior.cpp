/*
 * Runs the effects of one bill. A landing switches the animator on and a delayed call switches it
 * off; the rotator runs from StartJumpRotation until EndJump, which also deactivates the bill.
 */
#include "resources/money/MoneyBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/tween/Tween.h"

namespace Orvane::Kelporia {

void MoneyBehavior::Awake() { animator = gameObject().GetComponentInChildren<Engine::Animator>(true); }

void MoneyBehavior::Shmiak() {
    Engine::Animator* a = animator.get();
    if (!a) return;
    a->SetEnabled(true);
    a->SetTrigger("Shmiak");
    // A second landing restarts the countdown: with landings at 0 and 0.3 seconds the animator
    // goes off at 0.8, not at 0.5.
    if (disableCase) disableCase->Kill();
    Engine::Handle<Engine::Animator> handle(a);
    disableCase = Tween::DelayedCall(SHMIAK_TIME, [handle] {
        if (auto* an = handle.get()) an->SetEnabled(false);
    });
}

void MoneyBehavior::Jump() {
    if (auto* a = animator.get()) a->SetTrigger("Jump");
}

void MoneyBehavior::StartJumpRotation() {
    MoneyRotator* r = rotator.get();
    if (!r) return;
    r->SetEnabled(true);
    // Start and top speed share one random direction, so each axis keeps its sign while it speeds
    // up.
    const Engine::Vector3 d = Engine::Random::onUnitSphere();
    r->angularVelocity = d * 100.0f;
    r->angularSpeed = d * 200.0f;
}

void MoneyBehavior::SpawnMoneyUI() {
    const Engine::Vector3 from = visuals ? visuals->position() : transform().position();
    onMoneyUISpawned_.Invoke(from);
}

void MoneyBehavior::EndJump() {
    if (auto* r = rotator.get()) r->SetEnabled(false);
    gameObject().SetActive(false);
    // The picture returns to a neutral pose, so the bill's next use does not inherit this jump's
    // offset, turn or scale.
    if (auto* v = visuals.get()) {
        v->SetLocalPosition(Engine::Vector3(0));
        v->SetLocalEulerAngles(Engine::Vector3(0));
        v->SetLocalScale(Engine::Vector3(1));
    }
}

}  // namespace Orvane::Kelporia
