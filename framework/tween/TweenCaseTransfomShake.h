#pragma once
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Jitters the world position around where it started, by a new random direction every tick.
class TweenCaseTransfomShake final : public TweenCaseFunction<Engine::Transform, float> {
public:
    TweenCaseTransfomShake(Engine::Transform& tweenObject, float magnitude)
        : TweenCaseFunction(tweenObject, magnitude), magnitude(magnitude) {
        startPosition = tweenObject.position();
    }
    void Invoke(float) override {
        target().SetPosition(startPosition + Engine::Random::onUnitSphere() * magnitude * Interpolate(state()));
    }
    void DefaultComplete() override { target().SetPosition(startPosition); }

    Engine::Vector3 startPosition{0.0f};
    float magnitude;  // metres
};

}  // namespace Orvane
