/*
 * Blends a sprite's colour from the one it had at construction to the target, and writes the
 * target itself on completion.
 */
#pragma once
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/TweenCaseColor.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// A sprite's tint to a target colour.
class TweenCaseSpriteRendererColor final : public TweenCaseFunction<Engine::SpriteRenderer, Engine::Color> {
public:
    TweenCaseSpriteRendererColor(Engine::SpriteRenderer& tweenObject, const Engine::Color& resultValue)
        : TweenCaseFunction(tweenObject, resultValue) {
        startValue = tweenObject.color();
    }
    // Sets the whole colour, so a TweenCaseSpriteRendererFade running on the same sprite has its
    // alpha overwritten here.
    void Invoke(float) override { target().SetColor(LerpColorUnclamped(startValue, resultValue, Interpolate(state()))); }
    void DefaultComplete() override { target().SetColor(resultValue); }
};

}  // namespace Orvane
