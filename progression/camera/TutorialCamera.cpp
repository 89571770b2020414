/*
 * Runs camera focuses one after another as a small state machine driven by tweens and delayed
 * calls. Focus starts a case or queues it, Invoke flies the target object, OnArrived holds it, and
 * Release either chains the next waiting case or switches back to the main camera and schedules
 * Finish. Cases are shared pointers because tween callbacks and the queues hold them at the same
 * time. isActive stays true from the first Invoke until Finish finds nothing waiting, which makes
 * later requests join the queue.
 */
#include "progression/camera/TutorialCamera.h"

#include <algorithm>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/camera/CameraController.h"
#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

namespace {
// One failing callback must not stop the queue: the rest of the chain still runs.
void Call(const SimpleCallback& callback) {
    if (callback) Engine::Fault::Guard("camera focus callback", nullptr, callback);
}
}  // namespace

void TutorialCamera::Init() {
    isActive = false;
    isPaused = false;
    // The old flight is killed before the state is dropped, so that its completion cannot drive
    // the new sequence. Queued cases are discarded without running their callbacks.
    if (mainTweenCase) mainTweenCase->Kill();
    mainTweenCase.reset();
    waitingCases.clear();
    finishedCases.clear();
    frozenCase.reset();
    currentCase.reset();
    Engine::GameObject* target = Engine::World::current().CreateGameObject("[TUTORIAL CAMERA TARGET]");
    target->transform().SetPositionAndRotation(Engine::Vector3{0.0f}, Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    target->transform().SetLocalScale(Engine::Vector3{1.0f});
    tutorialCameraTarget = &target->transform();
}

// At 40 units per second a flight of 100 units takes 2.5 s. One of 10 units would take 0.25 s and
// is raised to 0.4 s; the minimum applies below 16 units.
float TutorialCamera::MovementTime(float distance) { return std::max(distance / CAMERA_MOVEMENT_SPEED, MIN_MOVEMENT_TIME); }

void TutorialCamera::Focus(const Engine::Vector3& targetPosition, float freezeTime, SimpleCallback onStart,
                           SimpleCallback onFocused, SimpleCallback onFinished, bool debug) {
    if (debug && !(CameraController::HasCamera(CameraType::Tutorial) && CameraController::HasCamera(CameraType::Main))) {
        // Without the rig's cameras the focus cannot be shown; its steps still run, so whatever
        // waits on them (a level load, a purchase) goes on.
        Engine::Debug::LogWarning("[Tutorial Camera]: No main or tutorial camera; the focus is not shown");
        debug = false;
    }
    if (!debug) {
        Call(onStart);
        Tween::NextFrame([onFocused = std::move(onFocused), onFinished = std::move(onFinished)] {
            Call(onFocused);
            Call(onFinished);
            SetJoystickEnabled(true);
        });
        return;
    }
    auto cameraCase = std::make_shared<CameraCase>();
    cameraCase->targetPosition = targetPosition;
    cameraCase->freezeTime = freezeTime;
    cameraCase->onStart = std::move(onStart);
    cameraCase->onFocused = std::move(onFocused);
    cameraCase->onFinished = std::move(onFinished);
    // Also true during the return delay and inside onFinished callbacks, so a focus requested
    // there waits for Finish to pick it up.
    if (isActive) {
        waitingCases.push_back(std::move(cameraCase));
        return;
    }
    isActive = true;
    // The flight starts from the player, where the view already is, rather than from the point the
    // last sequence ended on.
    SetTargetPosition(PlayerPosition());
    SetJoystickEnabled(false);
    Invoke(cameraCase);
}

void TutorialCamera::Invoke(const CasePtr& cameraCase) {
    currentCase = cameraCase;
    VirtualCameraCase& tutorial = CameraController::GetCamera(CameraType::Tutorial);
    Engine::Transform* target = tutorialCameraTarget.get();
    // Set for every case, because CameraController::SetMainTarget points all virtual cameras, this
    // one included, at the main target.
    if (tutorial.virtualCamera) {
        tutorial.virtualCamera->SetLookAt(target);
        tutorial.virtualCamera->SetFollow(target);
    }
    CameraController::EnableCamera(CameraType::Tutorial);
    // Raised again for each chained case, since other code writes the same flags:
    // ExperienceController clears them in its onFocused callback.
    SetPaused(true);
    Call(cameraCase->onStart);
    // Recorded before the flight, so an Unfreeze that comes in mid-air finds this case and leaves
    // its request on it.
    if (cameraCase->freezeTime < 0) frozenCase = cameraCase;

    // With no target object there is nothing to fly, so the case counts as arrived at once and its
    // callbacks still run.
    if (!target) {
        OnArrived(cameraCase);
        return;
    }
    const float time = MovementTime(Engine::Math::Distance(target->position(), cameraCase->targetPosition));
    mainTweenCase = TweenExtensions::DOMove(*target, cameraCase->targetPosition, time)
                        ->SetEasing(Ease::Type::CubicInOut)
                        ->OnComplete([cameraCase] { OnArrived(cameraCase); });
    // The level-up panel keeps the flight still while it is open.
    if (isPaused) mainTweenCase->Pause();
}

void TutorialCamera::OnArrived(const CasePtr& cameraCase) {
    cameraCase->arrived = true;
    Call(cameraCase->onFocused);
    // A negative time starts no timer: the case stays until Unfreeze, and a request made during
    // the flight is honoured here.
    if (cameraCase->freezeTime < 0) {
        if (cameraCase->unfreezeRequested) Release(cameraCase);
        return;
    }
    if (cameraCase->freezeTime > 0)
        Tween::DelayedCall(cameraCase->freezeTime, [cameraCase] { Release(cameraCase); });
    else
        Release(cameraCase);
}

void TutorialCamera::Unfreeze() {
    // The copy is needed: Release takes its argument by reference and resets frozenCase, so
    // passing the member itself would empty the case in the middle of the call.
    CasePtr frozen = frozenCase;
    if (!frozen) {
        // The holding request still waits behind another: it is released as soon as it arrives,
        // rather than holding the camera (and the joystick and purchases) for good.
        for (const CasePtr& waiting : waitingCases)
            if (waiting->freezeTime < 0 && !waiting->unfreezeRequested) {
                // Each call marks one hold, the foremost not yet marked, so two waiting holds need
                // two calls.
                waiting->unfreezeRequested = true;
                return;
            }
        return;
    }
    // A second Release of the same case would start another waiting case too early or schedule a
    // second Finish.
    if (frozen->unfreezeRequested) return;
    frozen->unfreezeRequested = true;
    // Still flying: it is released as soon as it arrives.
    if (frozen->arrived) Release(frozen);
}

void TutorialCamera::Release(const CasePtr& cameraCase) {
    // Cleared before Invoke, which may store the next case here.
    if (frozenCase == cameraCase) frozenCase.reset();
    if (!waitingCases.empty()) {
        CasePtr next = waitingCases.front();
        waitingCases.pop_front();
        // Its onFinished is put off until the whole chain ends. The next flight starts from this
        // case's point, with no return to the player between them.
        finishedCases.push_back(cameraCase);
        Invoke(next);
        return;
    }
    // The view starts back now, while purchases and the joystick stay off until Finish runs a
    // second later.
    CameraController::EnableCamera(CameraType::Main);
    Tween::DelayedCall(RETURN_DELAY, [] { Finish(); });
}

void TutorialCamera::Finish() {
    // For a chain A, B, C the released case is C and finishedCases holds A and B, so the callbacks
    // run as C, A, B.
    CasePtr released = currentCase;
    currentCase.reset();
    if (released) Call(released->onFinished);
    while (!finishedCases.empty()) {
        CasePtr done = finishedCases.front();
        finishedCases.pop_front();
        Call(done->onFinished);
    }
    // Cases queued during the return delay or by the callbacks above. The main camera is shown by
    // now, so the target goes back to the player first.
    if (!waitingCases.empty()) {
        SetTargetPosition(PlayerPosition());
        CasePtr next = waitingCases.front();
        waitingCases.pop_front();
        Invoke(next);
        return;
    }
    isActive = false;
    SetPaused(false);
    SetJoystickEnabled(true);
}

void TutorialCamera::SetTargetPosition(const Engine::Vector3& position) {
    if (Engine::Transform* target = tutorialCameraTarget.get()) target->SetPosition(position);
}

void TutorialCamera::Pause() {
    isPaused = true;
    if (mainTweenCase) mainTweenCase->Pause();
}

void TutorialCamera::Resume() {
    isPaused = false;
    if (mainTweenCase) mainTweenCase->Resume();
}

void TutorialCamera::SetPaused(bool paused) {
    UIGame::IsSeagulPaused = paused;
    PlayerBehavior::IsPurchasePaused = paused;
}

void TutorialCamera::SetJoystickEnabled(bool enabled) {
    if (enabled)
        FloatingJoystick::EnableJoystick();
    else
        FloatingJoystick::DisableJoystick();
}

Engine::Vector3 TutorialCamera::PlayerPosition() { return PlayerBehavior::Position(); }

}  // namespace Orvane::Kelporia
