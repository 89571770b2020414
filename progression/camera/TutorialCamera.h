#pragma once
#include <deque>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenCase.h"

namespace Orvane::Kelporia {

// The focus queue: each focus flies a target object to a point for the tutorial camera to
// look at, holds it, and returns to the main camera when nothing more waits. From the first
// focus to the end of the last, purchases and the seagull offer are paused and the joystick is
// off. Every on-finished callback of a chain runs together at the end: the last focus's
// first, then the earlier ones in the order they ran.
class TutorialCamera {
public:
    static constexpr float CAMERA_MOVEMENT_SPEED = 40.0f;  // units per second of the target's flight
    static constexpr float MIN_MOVEMENT_TIME = 0.4f;       // seconds
    static constexpr float RETURN_DELAY = 1.0f;            // seconds from the return to the finish

    struct CameraCase {
        Engine::Vector3 targetPosition{0.0f};
        float freezeTime = 0;  ///< seconds of hold; negative: until Unfreeze
        SimpleCallback onStart;
        SimpleCallback onFocused;
        SimpleCallback onFinished;
        bool arrived = false;           // its flight has ended
        bool unfreezeRequested = false;  // Unfreeze came while it was still flying
    };

    // Takes the rig's tutorial camera and makes the target object at the origin. The rig calls
    // it on creation; it forgets any earlier sequence.
    static void Init();

    // Starts a focus, or queues it behind the one that runs. Without `debug` the camera stays:
    // onStart runs now, onFocused and onFinished on the next frame.
    static void Focus(const Engine::Vector3& targetPosition, float freezeTime, SimpleCallback onStart,
                      SimpleCallback onFocused, SimpleCallback onFinished, bool debug);
    // Ends the hold of the focus that waits with a negative freeze time.
    static void Unfreeze();
    // Moves the target object and nothing else.
    static void SetTargetPosition(const Engine::Vector3& position);
    // Stops and restarts the target's flight; hold timers keep running.
    static void Pause();
    static void Resume();

    static bool IsActive() { return isActive; }
    static bool IsPaused() { return isPaused; }
    static Engine::Transform* Target() { return tutorialCameraTarget.get(); }
    // Seconds a flight over that distance takes.
    static float MovementTime(float distance);

private:
    using CasePtr = std::shared_ptr<CameraCase>;
    static void Invoke(const CasePtr& cameraCase);
    static void OnArrived(const CasePtr& cameraCase);
    static void Release(const CasePtr& cameraCase);
    static void Finish();
    // Purchases and the seagull offer, and the joystick.
    static void SetPaused(bool paused);
    static void SetJoystickEnabled(bool enabled);
    static Engine::Vector3 PlayerPosition();

    static inline Engine::Handle<Engine::Transform> tutorialCameraTarget;
    static inline bool isActive = false;
    static inline bool isPaused = false;
    static inline std::shared_ptr<TweenCase> mainTweenCase;
    static inline std::deque<CasePtr> waitingCases;
    static inline std::deque<CasePtr> finishedCases;
    static inline CasePtr frozenCase;
    static inline CasePtr currentCase;  // the one flying or held, then the released one until the finish
};

}  // namespace Orvane::Kelporia
