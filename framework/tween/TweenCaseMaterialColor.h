#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "framework/tween/TweenCaseColor.h"

namespace Orvane {

// One colour property of a material. The case keeps the material alive; it never fails.
class TweenCaseMaterialColor final : public TweenCase {
public:
    TweenCaseMaterialColor(std::shared_ptr<Engine::Material> material, int colorID, const Engine::Color& resultValue)
        : tweenObject(std::move(material)), colorID(colorID), resultValue(resultValue) {
        if (tweenObject) startValue = tweenObject->GetColor(colorID);
    }
    bool Validate() override { return true; }
    void Invoke(float) override {
        if (tweenObject) tweenObject->SetColor(colorID, LerpColorUnclamped(startValue, resultValue, Interpolate(state())));
    }
    void DefaultComplete() override {
        if (tweenObject) tweenObject->SetColor(colorID, resultValue);
    }

    std::shared_ptr<Engine::Material> tweenObject;
    int colorID;  // shader property identifier
    Engine::Color startValue;
    Engine::Color resultValue;
};

}  // namespace Orvane
