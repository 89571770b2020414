#pragma once
#include "engine/render/Renderer.h"
#include "framework/tween/TweenCaseColor.h"
#include "framework/tween/TweenCaseFunction.h"

namespace Orvane {

// One colour of a renderer's property block. Each tick reads the renderer's block, changes the
// one property and writes the block back, so other overrides set meanwhile survive. The case
// works on its own copy of the given block.
class TweenCasePropertyBlockColor final : public TweenCaseFunction<Engine::Renderer, Engine::Color> {
public:
    TweenCasePropertyBlockColor(Engine::Renderer& tweenObject, int colorID,
                                const Engine::MaterialPropertyBlock& block, const Engine::Color& resultValue)
        : TweenCaseFunction(tweenObject, resultValue), materialPropertyBlock(block), colorID(colorID) {
        startValue = block.GetColor(colorID);
    }
    void Invoke(float) override { Write(LerpColorUnclamped(startValue, resultValue, Interpolate(state()))); }
    void DefaultComplete() override { Write(resultValue); }

    Engine::MaterialPropertyBlock materialPropertyBlock;
    int colorID;  // shader property identifier

private:
    void Write(const Engine::Color& c) {
        target().GetPropertyBlock(materialPropertyBlock);
        materialPropertyBlock.SetColor(colorID, c);
        target().SetPropertyBlock(materialPropertyBlock);
    }
};

}  // namespace Orvane
