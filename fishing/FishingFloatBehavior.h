#pragma once
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane {
class FloatingJoystick;
class Pool;
class TweenCase;
}  // namespace Orvane

namespace Orvane::Kelporia {
class PlayerBehavior;
}

namespace Orvane::Kelporia::Fishing {

class FishBehavior;

// The cast float: lands at the water's centre, is steered with the joystick inside the fishing
// area, and fills the catch bar of every fish inside its trigger.
class FishingFloatBehavior final : public Engine::Behaviour {
public:
    static constexpr const char* CATCH_TRIGGER = "Catch";
    static constexpr const char* WATER_SPLASH_POOL = "Water Splash Sharp";

    const char* TypeName() const override { return "FishingFloatBehavior"; }
    static void Reflect(Engine::TypeBuilder<FishingFloatBehavior>& t);

    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::GameObject> floatTransform;  // the visible float: tilts, hooked fish are pulled to it
    Engine::Handle<Engine::Collider> trigger;           // the catch area
    Engine::Handle<Engine::GameObject> redCircle;       // the ring on the water over the catch area
    float maxSpeed = 5.0f;      ///< metres per second, >= 0
    float acceleration = 10.0f; ///< metres per second squared, >= 0

    Engine::Event<> onTouchedWater;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Shows the float at a point, not yet steerable.
    void Init(const Engine::Vector3& position);
    void OnFishHooked();
    // Every fish inside is let go.
    void Clear();
    void SetBounds(const Engine::Vector3& center, const Engine::Vector3& size);
    void SetBounds(float minX, float maxX, float minZ, float maxZ);

    // Animation events of the float's model.
    void TouchedWater();
    void OnSpawnEnded();
    void CatchingEnded();
    void CatchingSplash() { PlaySplashParticle(); }
    void PlaySplashParticle();

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    Engine::Transform* VisualsTransform() const;
    float Speed() const { return speed; }
    const std::vector<Engine::Handle<FishBehavior>>& ActiveFishes() const { return activeFishes; }
    float MinX() const { return minX; }
    float MaxX() const { return maxX; }
    float MinZ() const { return minZ; }
    float MaxZ() const { return maxZ; }

private:
    void Steer(float deltaTime);
    void SetTriggerEnabled(bool enabled);
    void KillRing();

    Engine::Handle<FloatingJoystick> joystick;
    Engine::Handle<PlayerBehavior> player;
    bool isActive = false;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    float speed = 0.0f;
    std::vector<Engine::Handle<FishBehavior>> activeFishes;  // in order of entry
    std::shared_ptr<Pool> waterSplashPool;
    std::shared_ptr<TweenCase> circleScaleCase;
};

}  // namespace Orvane::Kelporia::Fishing
