/*
 * Animates one float in a renderer's property block, starting from the value in the block the
 * caller passes, not from the renderer's own block.
 */
#pragma once
#include "engine/render/Renderer.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// One float of a renderer's property block, written as the colour form writes its colour.
class TweenCasePropertyBlockFloat final : public TweenCaseFunction<Engine::Renderer, float> {
public:
    TweenCasePropertyBlockFloat(Engine::Renderer& tweenObject, int floatID, const Engine::MaterialPropertyBlock& block,
                                float resultValue)
        : TweenCaseFunction(tweenObject, resultValue), materialPropertyBlock(block), floatID(floatID) {
        startValue = block.GetFloat(floatID);
    }
    void Invoke(float) override { Write(startValue + (resultValue - startValue) * Interpolate(state())); }
    void DefaultComplete() override { Write(resultValue); }

    // Working buffer, refilled from the renderer at each write.
    Engine::MaterialPropertyBlock materialPropertyBlock;
    int floatID;  // shader property identifier

private:
    void Write(float v) {
        // Must come before SetFloat: reading the renderer's block afterwards would replace the new
        // value with the old one.
        target().GetPropertyBlock(materialPropertyBlock);
        materialPropertyBlock.SetFloat(floatID, v);
        target().SetPropertyBlock(materialPropertyBlock);
    }
};

}  // namespace Orvane
