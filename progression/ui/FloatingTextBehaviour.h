#pragma once
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "framework/tween/Ease.h"
#include "progression/ui/FloatingTextBaseBehaviour.h"

namespace Orvane::Kelporia {

// A text that grows in along a curve while it drifts by `offset`, then goes back to its pool.
class FloatingTextBehaviour final : public FloatingTextBaseBehaviour {
public:
    const char* TypeName() const override { return "FloatingTextBehaviour"; }
    static void Reflect(Engine::TypeBuilder<FloatingTextBehaviour>& t);

    void Awake() override;
    void Activate(const std::string& text) override;

    Engine::Handle<Engine::Text> floatingText;
    Engine::Vector3 offset{0, 1, 0};  // world metres the text drifts
    float time = 1;                   // seconds of the drift
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.3f;  // seconds of the growth
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    const Engine::Vector3& DefaultScale() const { return defaultScale; }

private:
    Engine::Vector3 defaultScale{1.0f};
};

}  // namespace Orvane::Kelporia
