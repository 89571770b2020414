/*
 * Chases a moving transform: a tick steps towards wherever the target is now and completes the
 * case once the gap is small enough, whatever the progress says.
 */
#pragma once
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Moves towards another transform's current position at a speed until close enough.
class TweenCaseTransfomFollow final : public TweenCaseFunction<Engine::Transform, Engine::Vector3> {
public:
    TweenCaseTransfomFollow(Engine::Transform& tweenObject, Engine::Transform& target, float speed,
                            float minimumDistance)
        : TweenCaseFunction(tweenObject, target.position()),
          target(&target),
          minimumDistanceSqr(minimumDistance * minimumDistance),
          speed(speed) {}

    // Invoke dereferences both handles without a test, so both objects have to be alive.
    bool Validate() override { return tweenObject.get() && target.get(); }
    void Invoke(float deltaTime) override {
        Engine::Transform& self = *tweenObject.get();
        const Engine::Vector3 goal = target->position();
        const Engine::Vector3 p = Engine::Math::MoveTowards(self.position(), goal, speed * deltaTime);
        self.SetPosition(p);
        const Engine::Vector3 d = goal - p;
        // Compares squares to spare a root: a minimum of 2 is stored as 4, so a gap of 1.5 (2.25)
        // completes.
        if (glm::dot(d, d) <= minimumDistanceSqr) Complete();
    }
    void DefaultComplete() override { tweenObject.get()->SetPosition(target->position()); }

    // Hides the base's target(), hence tweenObject.get() above.
    Engine::Handle<Engine::Transform> target;
    float minimumDistanceSqr;  // square metres
    float speed;               // metres per second
};

}  // namespace Orvane
