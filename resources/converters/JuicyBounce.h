#pragma once
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A squash-and-stretch bounce of a transform's scale along three curves. A bounce started
// while another runs starts from the same height and goes a little deeper.
class JuicyBounce {
public:
    // Ticks the owner's bounce from startValue to resultValue over the case's duration.
    class TweenCaseJuicyBounce final : public TweenCase {
    public:
        TweenCaseJuicyBounce(JuicyBounce& owner, float startValue, float resultValue);
        bool Validate() override;
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

        float startValue = 0;
        float resultValue = 1;
        JuicyBounce* juicyBounce = nullptr;  // cleared when the owner goes
    };

    Engine::Handle<Engine::Transform> transform;  // what is scaled
    float bounceDuration = 0.3f;                   // seconds
    float maxBounceDepth = 2;                      // highest exponent of the curves
    Engine::AnimationCurve bounceScaleX;           // scale over bounce progress 0..1
    Engine::AnimationCurve bounceScaleY;
    Engine::AnimationCurve bounceScaleZ;

    JuicyBounce() = default;
    // Copies the settings only: the copy starts at rest.
    JuicyBounce(const JuicyBounce& other);
    JuicyBounce& operator=(const JuicyBounce& other);
    ~JuicyBounce();

    float BounceValue() const { return bounceValue_; }
    float BounceDepth() const { return bounceDepth_; }
    const std::shared_ptr<TweenCaseJuicyBounce>& BounceCase() const { return bounceCase_; }
    bool IsActive() const { return isActive_; }

    void Bounce();
    void BounceTween(float t);
    // The earliest progress at which the Y curve is where the running bounce has got to.
    float GetStartBounceTime(int depth) const;
    // Stops a running bounce and rests; Bounce does nothing until Activate.
    void Clear();
    void Activate() { isActive_ = true; }

    static void Reflect(Engine::TypeBuilder<JuicyBounce>& t);

private:
    void Release();

    float bounceValue_ = 0;  // current progress
    float bounceDepth_ = 0;  // exponent of the curves
    std::shared_ptr<TweenCaseJuicyBounce> bounceCase_;
    bool isActive_ = true;
};

}  // namespace Orvane::Kelporia
