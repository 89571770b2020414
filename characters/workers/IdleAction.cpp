/*
 * Keeps a seated worker animated: the end of an idle clip starts a random pause, after which
 * another random clip is triggered. That loop runs through the worker's OnIdleEnded event and a
 * delayed call, while OnUpdate follows only the player's distance and the worker's state. Both
 * callbacks capture this task, so the timer and the subscription must be gone when the run ends.
 */
#include "characters/workers/IdleAction.h"

#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/tween/Tween.h"

namespace Orvane::Kelporia {

namespace {
constexpr const char* kIdleTriggers[] = {"Happy Waiting Idle", "Sad Waiting Idle", "Offencive Waiting Idle", "Waving 1",
                                         "Waving 2"};
constexpr int kFirstWave = 3;                          // the waves are the last two clips
constexpr float kMinIdleGap = 2.0f, kMaxIdleGap = 15.0f;  // seconds between idle clips
}  // namespace

// Height is ignored: with the default limit, a player 9 m away in x and 12 m in z is exactly 15 m
// away and still close, whatever the difference in y.
bool IdleAction::IsClose(const Engine::Vector3& workerPosition, const Engine::Vector3& playerPosition) const {
    const Engine::Vector2 d{workerPosition.x - playerPosition.x, workerPosition.z - playerPosition.z};
    return glm::length(d) <= PLAYER_CLOSE_DISTANCE;
}

bool IdleAction::IsPlayerClose() const {
    // Without a player nobody is close.
    Engine::Transform* player = PlayerBehavior::Transform();
    return player && HasWorker() && IsClose(WorkerPosition(), player->position());
}

void IdleAction::SetShouldWave(bool value) {
    if (Engine::Animator* anim = HasWorker() ? worker->Animator() : nullptr) anim->SetBool("Should wave", value);
}

void IdleAction::OnStart() {
    WorkerAction::OnStart();
    if (!HasWorker() || worker->State() != WorkerState::Idle) return;
    // Must be known before PlayRandomIdle, which picks its range of clips by shouldWave.
    isPlayerClose = shouldWave = IsPlayerClose();
    SetShouldWave(shouldWave);
    PlayRandomIdle();
    if (Engine::Animator* anim = worker->Animator()) anim->SetTrigger("Waiting Idle");
    Unsubscribe();
    subscribedWorker_ = worker;
    idleEnded_ = worker->OnIdleEnded.Add(&worker->gameObject(), [this] { OnIdleEnded(); });
    isPlayerClose = shouldWave = IsPlayerClose();
    SetShouldWave(shouldWave);
    // Starts the first timer by hand, so a second clip follows even if the first one raises no end
    // event.
    OnIdleEnded();
}

void IdleAction::PlayRandomIdle() {
    // With shouldWave set k is 3 or 4, otherwise 0 to 4; the bound 5 has to be exclusive because
    // the table ends at index 4.
    const int k = Engine::Random::Range(shouldWave ? kFirstWave : 0, 5);
    if (Engine::Animator* anim = HasWorker() ? worker->Animator() : nullptr) anim->SetTrigger(kIdleTriggers[k]);
    isWaving = k >= kFirstWave;
}

void IdleAction::OnIdleEnded() {
    // A clip that ends while a timer is pending replaces that timer, so two never run side by
    // side.
    StopTimer();
    waitingCase = Tween::DelayedCall(Engine::Random::Range(kMinIdleGap, kMaxIdleGap), [this] { PlayRandomIdle(); });
}

Engine::TaskStatus IdleAction::OnUpdate() {
    if (!HasWorker()) return Engine::TaskStatus::Failure;
    if (worker->State() == WorkerState::Working) {
        Unsubscribe();
        StopTimer();
        return Engine::TaskStatus::Success;
    }
    const bool close = IsPlayerClose();
    // Only a change of closeness acts: coming near plays a wave at once, while leaving triggers no
    // clip and just opens the whole table to the next pick.
    if (close && !isPlayerClose) {
        SetShouldWave(true);
        shouldWave = true;
        PlayRandomIdle();
    } else if (!close && isPlayerClose) {
        SetShouldWave(false);
        shouldWave = false;
    }
    isPlayerClose = close;
    return Engine::TaskStatus::Running;
}

void IdleAction::OnEnd() {
    StopTimer();
    Unsubscribe();
}

void IdleAction::StopTimer() {
    if (waitingCase) waitingCase->Kill();
    waitingCase.reset();
}

void IdleAction::Unsubscribe() {
    if (subscribedWorker_ && subscribedWorker_->IsAlive()) subscribedWorker_->OnIdleEnded.Remove(idleEnded_);
    subscribedWorker_ = nullptr;
    idleEnded_ = {};
}

}  // namespace Orvane::Kelporia
