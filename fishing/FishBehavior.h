#pragma once
#include <functional>
#include <map>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "fishing/FishType.h"

namespace Orvane {
class Pool;
class TweenCase;
}  // namespace Orvane

namespace Orvane::Kelporia {
class TutorialArrowCase;
}

namespace Orvane::Kelporia::Fishing {

class FishBehavior;
using FishCallback = std::function<void(FishBehavior*)>;

// A fish swimming in the fishing water. Kept inside the float it fills its catch bar; a full
// bar hooks it, and the catch pulls it up to the hook.
class FishBehavior final : public Engine::Behaviour {
public:
    static constexpr const char* MOVEMENT_MILTIPLIER_FLOAT = "Movement Multiplier";
    static constexpr const char* CAUGHT_TRIGGER = "Caught";
    static constexpr const char* CONFETTI_POOL = "Confetti";

    FishBehavior();
    const char* TypeName() const override { return "FishBehavior"; }
    static void Reflect(Engine::TypeBuilder<FishBehavior>& t);

    FishType type = FishType::None;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::GameObject> visuals;  // the model, scaled and tilted on its own
    Engine::Handle<Engine::Collider> trigger;
    Engine::Handle<Engine::Canvas> canvas;        // holds the catch bar; enabled while it shows
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Image> progressBar;    // fill 0..1
    float speed = 1.0f;             ///< metres per second
    float uncatchingSpeed = 1.0f;   ///< seconds to drain a full bar [Limit: > 0]
    Engine::Vector3 tutorArrowOffset{0.0f, 5.0f, 0.4f};

    Engine::Event<FishBehavior*> onHooked;  // the bar is full
    Engine::Event<FishBehavior*> onCaught;  // the catch has pulled the fish to the hook

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Resets the fish for a new life after the spawner handed it out.
    void Spawn();
    void SpawnTutorArrow();
    // The catch animation towards the float's visible float.
    void CatchSuccess();
    void CatchFail();
    void Catch(Engine::Transform& hook, bool isSuccess);

    FishType Type() const { return type; }
    float CatchingSpeed() const { return catchingSpeed; }  ///< seconds to fill an empty bar
    void SetCatchingSpeed(float value) { catchingSpeed = value; }
    bool IsInsideFloat() const { return isInsideFloat; }
    void SetIsInsideFloat(bool value) { isInsideFloat = value; }
    Engine::Vector3 Position() const { return transform().position(); }
    float PosX() const { return Position().x; }
    float PosZ() const { return Position().z; }
    const Engine::Vector3& Velocity() const { return velocity; }
    void SetVelocity(const Engine::Vector3& value) { velocity = value; }
    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value) { isMoving = value; }
    float Fill() const;
    bool IsHiding() const { return isHiding; }
    const std::shared_ptr<TutorialArrowCase>& TutorialArrow() const { return tutorialArrow; }

    // The model's tilt for a heading (degrees); unset for a heading of exactly 0.
    bool TiltFor(float yaw, Engine::Quaternion& tilt) const;

private:
    void UpdateBar(float deltaTime);
    void FadeBarOut();
    void Swim(float deltaTime);

    float catchingSpeed = 1.0f;
    bool isInsideFloat = false;
    Engine::Vector3 velocity{0.0f, 0.0f, 1.0f};
    bool isMoving = false;
    bool isHiding = false;
    float fill = 0.0f;  // mirrors the bar when there is no bar image
    std::shared_ptr<TweenCase> fadeCase;
    std::shared_ptr<Pool> confettiPool;
    std::map<int, Engine::Quaternion> visualsRotation;
    std::shared_ptr<TutorialArrowCase> tutorialArrow;
};

}  // namespace Orvane::Kelporia::Fishing
