#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "port/zones/IDistanceToggle.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

// An arrow that rides with the player on the ground and turns towards a target. It takes part in
// the distance toggle from its start to its disabling, and vanishes while the player is near
// the target.
class NavigationArrowCase : public std::enable_shared_from_this<NavigationArrowCase>, public IDistanceToggle {
public:
    static constexpr float SHOWING_DISTANCE = 12.0f;  // metres from the target at which the arrow vanishes
    static constexpr float TURN_FACTOR = 0.075f;      // share of the turn made each frame
    static constexpr float APPEAR_DURATION = 0.4f;    // seconds
    static constexpr float TOGGLE_DURATION = 0.3f;    // seconds

    NavigationArrowCase(Engine::Transform* parent, Engine::Transform* arrow, const Engine::Vector3& target);
    ~NavigationArrowCase();
    NavigationArrowCase(const NavigationArrowCase&) = delete;
    NavigationArrowCase& operator=(const NavigationArrowCase&) = delete;

    // Places the arrow at the parent, turned to the target, and grows its graphics in.
    void Start();
    // Follows the parent and turns a little further towards the target.
    void Update();
    // Once only: shrinks the graphics away and then puts the arrow back into its pool.
    void DisableArrow();
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    bool IsTargetReached() const { return isTargetReached; }
    bool IsShowing() const override { return isShowing; }
    bool IsVisible() const override { return isVisible; }
    float ShowingDistance() const override { return SHOWING_DISTANCE; }
    Engine::Vector3 DistancePointPosition() const override { return targetPosition; }
    Engine::Transform* ArrowTransform() const { return arrowTransform.get(); }

    // The look rotation along the horizontal direction from `from` to `to`; identity when the
    // two stand (almost) one above the other.
    static Engine::Quaternion LookRotationTo(const Engine::Vector3& from, const Engine::Vector3& to);

private:
    void KillScale();

    Engine::Vector3 targetPosition{0.0f};
    Engine::Handle<Engine::Transform> parentTransform;
    Engine::Handle<Engine::Transform> arrowTransform;
    Engine::Handle<Engine::Transform> graphicsTransform;
    bool isTargetReached = false;
    bool isShowing = false;  // also: listed by the distance toggle
    bool isVisible = false;
    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Orvane::Kelporia
