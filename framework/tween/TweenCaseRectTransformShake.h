#pragma once
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// Jitters an anchored position around where it started, by a new random point of the unit disc
// every tick.
class TweenCaseRectTransformShake final : public TweenCaseFunction<Engine::RectTransform, float> {
public:
    TweenCaseRectTransformShake(Engine::RectTransform& tweenObject, float magnitude)
        : TweenCaseFunction(tweenObject, magnitude), magnitude(magnitude) {
        startPosition = tweenObject.anchoredPosition();
    }
    void Invoke(float) override {
        target().SetAnchoredPosition(startPosition +
                                     Engine::Random::insideUnitCircle() * magnitude * Interpolate(state()));
    }
    void DefaultComplete() override { target().SetAnchoredPosition(startPosition); }

    Engine::Vector2 startPosition{0.0f};
    float magnitude;  // canvas units
};

}  // namespace Orvane
