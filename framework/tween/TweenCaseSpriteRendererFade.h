#pragma once
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// A sprite's alpha; its colour channels stay whatever they are at each tick.
class TweenCaseSpriteRendererFade final : public TweenCaseFunction<Engine::SpriteRenderer, float> {
public:
    TweenCaseSpriteRendererFade(Engine::SpriteRenderer& tweenObject, float resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.color().a;
    }
    void Invoke(float) override { Write(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { Write(resultValue); }

private:
    void Write(float alpha) {
        Engine::Color c = target().color();
        c.a = alpha;
        target().SetColor(c);
    }
};

}  // namespace Orvane
