#include "framework/tween/TweenCase.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Fault.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenList.h"

namespace Orvane {

std::shared_ptr<TweenCase> TweenCase::StartTween() {
    auto self = shared_from_this();
    // A case runs once: starting it again, or after its end, changes nothing.
    if (registered_ || isKilling_) return self;
    registered_ = true;
    Tween::AddTween(self, tweenType_);
    return self;
}

std::shared_ptr<TweenCase> TweenCase::SetEasing(Ease::Type ease) {
    if (!isKilling_) {
        easeFunction_ = Ease::GetFunction(ease);
        easingCurve_.reset();
    }
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::EnableCustomEasing(const Engine::AnimationCurve& curve) {
    if (isKilling_) return shared_from_this();
    // A curve without keys reads 0 everywhere; that is what the tween then shows.
    float last = 0;
    for (const auto& key : curve.keys) last = std::max(last, key.time);
    easingCurve_ = std::make_shared<const Engine::AnimationCurve>(curve);
    easingCurveTime_ = last;
    return shared_from_this();
}

float TweenCase::EvaluateCurve(float p) const { return easingCurve_->Evaluate(p * easingCurveTime_); }

std::shared_ptr<TweenCase> TweenCase::OnComplete(Callback callback) {
    if (!isKilling_ && callback) onCompleteCallback_.push_back(std::move(callback));
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetTime(float time) {
    if (!isKilling_) delay_ = time;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetUnscaledMode(bool unscaled) {
    if (!isKilling_) isUnscaled_ = unscaled;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetType(TweenType type) {
    // The list is fixed at registration: its slot and its killing list depend on it.
    if (!registered_ && !isKilling_) tweenType_ = type;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Pause() {
    if (!isKilling_) isPaused_ = true;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Resume() {
    if (!isKilling_) isPaused_ = false;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Complete() {
    if (!isKilling_) {
        isPaused_ = false;
        state_ = 1.0f;
        isCompleted_ = true;
    }
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Kill() {
    auto self = shared_from_this();
    if (isKilling_) return self;
    isActive_ = false;
    isKilling_ = true;
    if (TweenList* list = Tween::ListFor(tweenType_)) list->AddKilling(self);
    return self;
}

void TweenCase::NextState(float deltaTime) {
    // A zero duration completes at once, whatever the step (even 0): no 0/0 reaches a value.
    if (delay_ == 0.0f) {
        state_ = 1.0f;
        isCompleted_ = true;
        return;
    }
    float next = state_ + deltaTime / delay_;
    if (!(next >= 0.0f)) {  // negative, or not a number
        next = 0.0f;
    } else if (next >= 1.0f) {
        next = 1.0f;
        isCompleted_ = true;
    }
    state_ = next;
}

void TweenCase::RunCompletion() {
    Engine::Fault::Guard("tween completion", parentObject(), [&] { DefaultComplete(); });
    // The callbacks as they are now: one added while they run is not called.
    auto callbacks = std::move(onCompleteCallback_);
    onCompleteCallback_.clear();
    for (auto& callback : callbacks) Engine::Fault::Guard("tween callback", nullptr, [&] { callback(); });
    Kill();
}

void TweenCase::End() {
    activeId_ = -1;
    onCompleteCallback_.clear();
    ReleaseCallbacks();
}

}  // namespace Orvane
