#pragma once
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/currencies/IBounceEffect.h"
#include "framework/tween/TweenCase.h"

namespace Orvane::Kelporia {

// The squash and stretch of the money counter whenever its amount is set. An interrupted bounce
// restarts at the earliest point of the curve with the height it had reached, a little deeper.
class MoneyUIScaler final : public Engine::Behaviour, public IBounceEffect {
public:
    static constexpr int MAX_SEARCH_DEPTH = 3;  // finer searches for the restart point before giving up

    const char* TypeName() const override { return "MoneyUIScaler"; }
    static void Reflect(Engine::TypeBuilder<MoneyUIScaler>& t);

    void Bounce() override;
    void BounceTween(float t);
    // The earliest bounce progress whose height matches the present one; the present progress
    // when no search down to MAX_SEARCH_DEPTH finds one.
    float GetStartBounceTime(int depth) const;

    Engine::Handle<Engine::Transform> bounceBody;
    float bounceDuration = 0.3f;  // seconds
    Engine::AnimationCurve bounceScaleX = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve bounceScaleY = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve bounceScaleZ = Engine::AnimationCurve::Constant(0, 1, 1);

    float BounceValue() const { return bounceValue; }
    float BounceDepth() const { return bounceDepth; }

private:
    float bounceValue = 0;  // current progress, 0..1
    float bounceDepth = 0;  // exponent of the curves; 0 until a bounce completes
    std::shared_ptr<TweenCase> bounceCase;
};

}  // namespace Orvane::Kelporia
