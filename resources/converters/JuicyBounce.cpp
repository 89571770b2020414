/*
 * Plays a scale bounce by running a tween case that feeds progress into BounceTween, which reads
 * three curves and scales the transform. bounceValue_ remembers the progress reached, so a bounce
 * that interrupts another can pick up at a matching height, and bounceDepth_ is the exponent that
 * deepens it. The case points back at its owner with a raw pointer, which has to be cleared before
 * the owner lets the case go.
 */
#include "resources/converters/JuicyBounce.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/TypeBuilder.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane::Kelporia {

JuicyBounce::TweenCaseJuicyBounce::TweenCaseJuicyBounce(JuicyBounce& owner, float start, float result)
    : startValue(start), resultValue(result), juicyBounce(&owner) {
    if (Engine::Transform* t = owner.transform.get()) parentObject_ = &t->gameObject();
}

// The case is valid only while it has an owner and both the scaled transform and its game object
// exist.
bool JuicyBounce::TweenCaseJuicyBounce::Validate() {
    return juicyBounce && parentObject_.get() && juicyBounce->transform.get();
}

void JuicyBounce::TweenCaseJuicyBounce::Invoke(float) {
    if (juicyBounce) juicyBounce->BounceTween(startValue + (resultValue - startValue) * Interpolate(state()));
}

void JuicyBounce::TweenCaseJuicyBounce::DefaultComplete() {
    if (juicyBounce) juicyBounce->BounceTween(resultValue);
}

JuicyBounce::JuicyBounce(const JuicyBounce& other)
    : transform(other.transform),
      bounceDuration(other.bounceDuration),
      maxBounceDepth(other.maxBounceDepth),
      bounceScaleX(other.bounceScaleX),
      bounceScaleY(other.bounceScaleY),
      bounceScaleZ(other.bounceScaleZ) {}

JuicyBounce& JuicyBounce::operator=(const JuicyBounce& other) {
    if (this == &other) return *this;
    // Drops the running case before the transform changes, so it can't go on to scale the new
    // target.
    Release();
    transform = other.transform;
    bounceDuration = other.bounceDuration;
    maxBounceDepth = other.maxBounceDepth;
    bounceScaleX = other.bounceScaleX;
    bounceScaleY = other.bounceScaleY;
    bounceScaleZ = other.bounceScaleZ;
    return *this;
}

JuicyBounce::~JuicyBounce() { Release(); }

void JuicyBounce::Release() {
    if (!bounceCase_) return;
    // Others may still share the case, so it is cut off from this object before being killed; its
    // methods check for null.
    bounceCase_->juicyBounce = nullptr;
    if (bounceCase_->isRunning()) bounceCase_->Kill();
    bounceCase_.reset();
}

void JuicyBounce::Bounce() {
    if (!isActive_) return;
    if (bounceCase_ && bounceCase_->isActive()) {
        bounceCase_->juicyBounce = nullptr;
        bounceCase_->Kill();
        // Each interruption adds 0.05 up to the maximum: from depth 1, one gives 1.05 and two give
        // 1.1.
        bounceDepth_ = std::min(bounceDepth_ + 0.05f, maxBounceDepth);
    }
    const float t0 = GetStartBounceTime(0);
    bounceCase_ = std::make_shared<TweenCaseJuicyBounce>(*this, t0, 1.0f);
    TweenCaseJuicyBounce* started = bounceCase_.get();
    bounceCase_->OnComplete([this, started] {
        // A replaced case must not reset the progress and depth that now belong to its successor.
        if (bounceCase_.get() != started) return;
        bounceValue_ = 0;
        bounceDepth_ = 1;
    });
    TweenExtensions::Start(bounceCase_, bounceDuration, false, TweenType::Update);
}

void JuicyBounce::BounceTween(float t) {
    bounceValue_ = t;
    Engine::Transform* target = transform.get();
    if (!target) return;
    const float d = bounceDepth_;
    // A curve left empty keeps its axis at rest rather than squashing it to nothing.
    auto axis = [t, d](const Engine::AnimationCurve& curve) {
        // Depth exaggerates the curve: a value of 0.8 stays 0.8 at depth 1 and becomes 0.64 at
        // depth 2.
        return curve.keys.empty() ? 1.0f : std::pow(curve.Evaluate(t), d);
    };
    target->SetLocalScale({axis(bounceScaleX), axis(bounceScaleY), axis(bounceScaleZ)});
}

float JuicyBounce::GetStartBounceTime(int depth) const {
    // Only the Y curve is matched. At rest the progress is 0, so the first sample matches and the
    // bounce starts from 0.
    const float target = bounceScaleY.Evaluate(bounceValue_);
    // A curve that never comes within reach gives up at a fine step and starts from 0.
    for (; depth < 8; ++depth) {
        const float step = depth == 0 ? 0.01f : 0.01f / (static_cast<float>(depth) * 10);
        // The small term keeps a quotient just under 100 from being floored to 99, which would
        // leave out the sample at t = 1.
        const int steps = static_cast<int>(std::floor(1.0f / step + 1e-4f));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) * step;
            if (std::abs(bounceScaleY.Evaluate(t) - target) < 0.01f) return t;
        }
    }
    return 0;
}

void JuicyBounce::Clear() {
    if (bounceCase_) {
        Release();
        bounceValue_ = 0;
        bounceDepth_ = 1;
    }
    isActive_ = false;
}

void JuicyBounce::Reflect(Engine::TypeBuilder<JuicyBounce>& t) {
    t.Field("transform", &JuicyBounce::transform)
        .Field("bounceDuration", &JuicyBounce::bounceDuration)
        .Field("maxBounceDepth", &JuicyBounce::maxBounceDepth)
        .Field("bounceScaleX", &JuicyBounce::bounceScaleX)
        .Field("bounceScaleY", &JuicyBounce::bounceScaleY)
        .Field("bounceScaleZ", &JuicyBounce::bounceScaleZ);
}

}  // namespace Orvane::Kelporia
