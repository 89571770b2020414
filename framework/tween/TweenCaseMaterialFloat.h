#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "framework/tween/TweenCase.h"

namespace Orvane {

// One float property of a material. The case keeps the material alive; it never fails.
class TweenCaseMaterialFloat final : public TweenCase {
public:
    TweenCaseMaterialFloat(std::shared_ptr<Engine::Material> material, int floatID, float resultValue)
        : tweenObject(std::move(material)), floatID(floatID), resultValue(resultValue) {
        if (tweenObject) startValue = tweenObject->GetFloat(floatID);
    }
    bool Validate() override { return true; }
    void Invoke(float) override {
        if (tweenObject) tweenObject->SetFloat(floatID, startValue + (resultValue - startValue) * Interpolate(state()));
    }
    void DefaultComplete() override {
        if (tweenObject) tweenObject->SetFloat(floatID, resultValue);
    }

    std::shared_ptr<Engine::Material> tweenObject;
    int floatID;  // shader property identifier
    float startValue = 0;
    float resultValue;
};

}  // namespace Orvane
